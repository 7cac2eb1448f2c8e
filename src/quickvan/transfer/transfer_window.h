// The transfer window at the foot of the screen: the file and its size, the
// protocol step, and the progress bar with its percentage.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen/screen.h"
#include "quickvan/protocol/transfer_progress.h"

namespace rumo {

// The frame with the file's row ("送信ファイル:" or "受信ファイル:", given in
// Shift-JIS) and the empty progress row.
void DrawTransferWindow(Screen& screen, std::string_view fileLabel);
void ShowTransferFile(Screen& screen, std::string_view fileLabel, std::string_view name, std::uint64_t size);
// "ステータス:" and the text, padded with blanks to 30 bytes.
void ShowTransferStatus(Screen& screen, std::string_view sjis);
void ShowTransferProgress(Screen& screen, const TransferProgress& progress);
// The receiver's count of data blocks taken, below the bar.
void ShowBlocksReceived(Screen& screen, std::uint32_t blocks);

}  // namespace rumo
