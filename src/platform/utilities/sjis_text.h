// Conversion between the program's Shift-JIS (CP932) bytes and UTF-8: message
// texts are written as UTF-8 literals and turned into Shift-JIS once; only
// output for the user's terminal goes the other way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rumo {

// UTF-8 to Shift-JIS. A character CP932 cannot hold is a fault in the source
// text and stops the program.
std::string Sjis(std::string_view utf8);

// UTF-8 from outside (a file name) to Shift-JIS: nothing when any of it is
// no UTF-8 or has no CP932 character.
std::optional<std::string> Utf8ToSjis(std::string_view utf8);

// Shift-JIS to UTF-8 for the terminal; a byte that is no valid character
// becomes U+FFFD, so untrusted host text never stops the conversion.
std::string SjisToUtf8(std::string_view sjis);

// The same for a plain-text report (standard output, a mail of the
// scheduler's): control characters become blanks, so that host text can
// move no cursor and ring no bell there.
std::string SjisToPlainUtf8(std::string_view sjis);

}  // namespace rumo
