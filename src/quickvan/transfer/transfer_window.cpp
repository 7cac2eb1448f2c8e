// Where each field of the transfer window stands.
#include "quickvan/transfer/transfer_window.h"

#include <algorithm>
#include <string>

#include "platform/screen/screen_draw.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// Places the transfer window's fields at fixed columns and rows, so each can be rewritten alone.
// DrawTransferWindow must come first: it lays down the labels, dots and "%" that the other
// functions write over or beside.
constexpr int kFrameX = 1;
constexpr int kFrameY = 18;
constexpr int kFrameHeight = 5;
constexpr int kFrameWidth = 77;
constexpr int kTextX = 2;
constexpr int kSizeX = 40;
constexpr int kFileRow = 19;
constexpr int kStatusRow = 20;
constexpr int kProgressRow = 21;
constexpr int kCountRow = 22;
constexpr int kBarX = 16;
constexpr int kBarWidth = 10;
// The percentage right-aligned before the "%", so that 100 keeps it.
constexpr int kPercentX = 29;
constexpr int kCountX = 30;
constexpr std::size_t kStatusWidth = 30;

}  // namespace

void DrawTransferWindow(Screen& screen, std::string_view fileLabel) {
  DrawFrame(screen, kFrameX, kFrameY, kFrameHeight, kFrameWidth, kFrameColour);
  WriteText(screen, kTextX, kFileRow, fileLabel, kWhite);
  // From column 2 the "[" falls on 15, the dots on 16 to 25 and the "%" on 32, which kBarX and
  // kPercentX rely on.
  WriteText(screen, kTextX, kProgressRow, Sjis("受信状況:    [..........]     %"), kWhite);
}

void ShowTransferFile(Screen& screen, std::string_view fileLabel, std::string_view name, std::uint64_t size) {
  WriteText(screen, kTextX, kFileRow, std::string(fileLabel) + std::string(name), kWhite);
  // Written after the name, so it covers a name that reaches column 40.
  WriteText(screen, kSizeX, kFileRow, Sjis("ファイルサイズ:") + std::to_string(size), kWhite);
}

void ShowTransferStatus(Screen& screen, std::string_view sjis) {
  std::string text(sjis);
  // The blanks wipe what a longer earlier status left behind.
  if (text.size() < kStatusWidth) text.append(kStatusWidth - text.size(), ' ');
  WriteText(screen, kTextX, kStatusRow, Sjis("ステータス:") + text, kWhite);
}

void ShowTransferProgress(Screen& screen, const TransferProgress& progress) {
  const int bar = std::clamp(progress.bar, 0, kBarWidth);
  // Only the O's are written: 40 % puts four on columns 16 to 19 and leaves six dots standing.
  WriteText(screen, kBarX, kProgressRow, std::string(static_cast<std::size_t>(bar), 'O'), kWhite);
  WriteText(screen, kPercentX, kProgressRow, RightAlign(progress.percent, 3).View(), kWhite);
}

void ShowBlocksReceived(Screen& screen, std::uint32_t blocks) {
  // No padding is needed while the count only grows.
  WriteText(screen, kCountX, kCountRow, std::to_string(blocks), kWhite);
}

}  // namespace rumo
