// The character set of the user's terminal, as its locale names it, and the
// program's Shift-JIS text in it: UTF-8, Shift-JIS or EUC-JP, and plain
// ASCII with stand-ins under any other (LC_ALL=C).
#pragma once

#include <string>
#include <string_view>

namespace rumo {

enum class TerminalCharset { kUtf8, kShiftJis, kEucJp, kAscii };

// From a locale's codeset (nl_langinfo(CODESET)), in any case, with or
// without its dashes: UTF-8; SHIFT_JIS, SJIS, CP932, WINDOWS-31J; EUC-JP;
// anything else is ASCII.
[[nodiscard]] TerminalCharset CharsetOfCodeset(std::string_view codeset);

// Takes the character type of the user's locale (the rest of the locale
// stays "C", so that number formatting does not change under the program):
// a locale that is not installed but names UTF-8 is C.UTF-8. The character
// set now in force.
TerminalCharset UseLocaleCharacters();

// What a terminal with no better shows for a character: full-width forms
// as their ASCII, the ideographic space as a blank, box drawing as - | +,
// the overline as ~, any other character beyond ASCII as ?.
[[nodiscard]] char AsciiStandIn(char32_t code);

// Shift-JIS text for the terminal: UTF-8 (a byte that is no character as
// U+FFFD), Shift-JIS as it stands, EUC-JP (a character it lacks as the geta
// mark), or ASCII with stand-ins. Control bytes pass as they are.
[[nodiscard]] std::string TerminalText(std::string_view sjis, TerminalCharset charset);

}  // namespace rumo
