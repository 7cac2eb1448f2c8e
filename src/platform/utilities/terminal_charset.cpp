/*
 * Picks the terminal's character set from the locale and turns Shift-JIS text into it.
 * UseLocaleCharacters sets the character type and classifies the codeset then in force;
 * TerminalText takes the resulting value. Except for Shift-JIS, which passes unchanged, text goes
 * through UTF-8 first.
 */
#include "platform/utilities/terminal_charset.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <clocale>
#include <cstdlib>

#include "platform/utilities/iconv_converter.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/utf8_text.h"

namespace rumo {
namespace {

// Upper case without "-" and "_": "Shift_JIS" and "SHIFT-JIS" read alike.
std::string Folded(std::string_view name) {
  std::string folded;
  for (const char c : name) {
    if (c != '-' && c != '_') folded += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return folded;
}

// The locale the environment asks for the character type, as setlocale
// reads it: LC_ALL, else LC_CTYPE, else LANG.
std::string_view RequestedLocale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable set to the empty string counts as unset, so the search goes on to the next name.
    if (value != nullptr && value[0] != '\0') return value;
  }
  return {};
}

constexpr std::string_view kGetaInEucJp = "\xA2\xAE";

}  // namespace

TerminalCharset CharsetOfCodeset(std::string_view codeset) {
  const std::string name = Folded(codeset);
  if (name == "UTF8") return TerminalCharset::kUtf8;
  constexpr std::array<std::string_view, 5> kShiftJis = {"SHIFTJIS", "SJIS", "CP932", "WINDOWS31J",
                                                         "MSKANJI"};
  if (std::find(kShiftJis.begin(), kShiftJis.end(), name) != kShiftJis.end())
    return TerminalCharset::kShiftJis;
  if (name == "EUCJP") return TerminalCharset::kEucJp;
  return TerminalCharset::kAscii;
}

TerminalCharset UseLocaleCharacters() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) {
    const std::string requested = Folded(RequestedLocale());
    // Reached only when the environment's own locale could not be set; if this fails too, the
    // locale stays as it was and its codeset decides.
    if (requested.find("UTF8") != std::string::npos) std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  return CharsetOfCodeset(nl_langinfo(CODESET));
}

char AsciiStandIn(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  // The full-width forms lie 0xFEE0 above their ASCII characters: U+FF21 less 0xFEE0 is 0x41, "A".
  if (code >= U'\uFF01' && code <= U'\uFF5E') return static_cast<char>(code - 0xFEE0);
  if (code == U'\u3000') return ' ';
  if (code == U'\u203E') return '~';
  if (code == U'\u2500' || code == U'\u2501') return '-';
  if (code == U'\u2502' || code == U'\u2503') return '|';
  // Must follow the tests for straight lines, which lie in the same range and would otherwise
  // become "+".
  if (code >= U'\u2500' && code <= U'\u257F') return '+';
  return '?';
}

std::string TerminalText(std::string_view sjis, TerminalCharset charset) {
  switch (charset) {
    case TerminalCharset::kUtf8: return SjisToUtf8(sjis);
    case TerminalCharset::kShiftJis: return std::string(sjis);
    case TerminalCharset::kEucJp: {
      static IconvConverter toEucJp("EUC-JP", "UTF-8");
      return *toEucJp.Run(SjisToUtf8(sjis), [](std::string& out, std::string_view rest) {
        out += kGetaInEucJp;
        std::size_t length = 0;
        // Starting from 0, length ends as the byte count of the character at the front of rest, so
        // the whole character is skipped and leaves one geta mark, not one for each byte.
        static_cast<void>(NextCodePoint(rest, length));
        return length;
      });
    }
    case TerminalCharset::kAscii: break;
  }
  const std::string utf8 = SjisToUtf8(sjis);
  std::string ascii;
  ascii.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) ascii += AsciiStandIn(NextCodePoint(utf8, at));
  return ascii;
}

}  // namespace rumo
