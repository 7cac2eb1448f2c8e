// The pager fallback's copy of a log: the Shift-JIS lines converted to the
// terminal's character set, in a private temp file that lives for one run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/utilities/private_temp_file.h"
#include "platform/utilities/terminal_charset.h"

namespace rumo {

// Shift-JIS text as the pager shows it: in the terminal's character set
// (TerminalText), each CR LF as LF.
[[nodiscard]] std::string PagerText(std::string_view sjis, TerminalCharset charset);

// A temp file holding the log as PagerText gives it, converted a block at a
// time. Nothing when the log cannot be read or the copy not written.
[[nodiscard]] std::optional<PrivateTempFile> MakePagerCopy(const std::string& logPath,
                                                           TerminalCharset charset);

}  // namespace rumo
