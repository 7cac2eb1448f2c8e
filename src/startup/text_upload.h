// Sending a text file to the host line by line from the transfer menu:
// slowly, each line's echo awaited, or fast, without waiting.
#pragma once

#include <string>

#include "core/program.h"
#include "widgets/directory_source.h"

namespace rumo {

// The longest line sent; the rest of a longer line is dropped.
inline constexpr std::size_t kMaxUploadLine = 255;

// A file chosen from upDir (capitals as transferOption says) is sent line
// by line, each line and CR, the received text shown between the lines.
// Slow: each line's echo is awaited, so the host sets the pace. Fast: the
// next line follows at once. " 送信 " stands in the key row in place of
// "Tran" meanwhile, and a BEL marks the end. STOP, a lost line or (slow)
// CS off ends the upload early; its stop is cleared at the end. A file
// that cannot be opened: "ファイルがありません".
void TextUpload(Program& program, const DirectorySource& directories, bool fast);

}  // namespace rumo
