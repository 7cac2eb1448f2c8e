/*
 * Checks how the character set for the terminal is chosen, first from a codeset name alone, then
 * from the locale in force, and which ASCII character replaces one that ASCII lacks. The locale
 * test depends on what the machine has installed, so it may end as skipped.
 */
#include "platform/utilities/terminal_charset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_locales.h"

namespace rumo {
namespace {

TEST(TerminalCharset, TheCodesetNamesTheSet) {
  // Case and hyphens do not matter for the names here, and what is not recognised, the empty name
  // and EUC-KR included, falls to ASCII.
  const std::vector<std::pair<std::string, TerminalCharset>> cases = {
      {"UTF-8", TerminalCharset::kUtf8},
      {"utf8", TerminalCharset::kUtf8},
      {"SHIFT_JIS", TerminalCharset::kShiftJis},
      {"Shift-JIS", TerminalCharset::kShiftJis},
      {"SJIS", TerminalCharset::kShiftJis},
      {"CP932", TerminalCharset::kShiftJis},
      {"WINDOWS-31J", TerminalCharset::kShiftJis},
      {"EUC-JP", TerminalCharset::kEucJp},
      {"eucJP", TerminalCharset::kEucJp},
      {"ANSI_X3.4-1968", TerminalCharset::kAscii},
      {"ISO-8859-1", TerminalCharset::kAscii},
      {"EUC-KR", TerminalCharset::kAscii},
      {"", TerminalCharset::kAscii},
  };
  for (const auto& [codeset, charset] : cases) {
    SCOPED_TRACE(codeset);
    EXPECT_EQ(CharsetOfCodeset(codeset), charset);
  }
}

// The locale the environment names, as far as this machine has it.
TEST(TerminalCharset, TheLocaleOfTheEnvironmentGivesTheSet) {
  const bool japanese = !test::JapaneseLocales().empty();
  struct Case {
    const char* locale;
    TerminalCharset charset;
    bool needsJapanese;
  };
  const std::vector<Case> cases = {
      {"C", TerminalCharset::kAscii, false},
      {"POSIX", TerminalCharset::kAscii, false},
      {"C.UTF-8", TerminalCharset::kUtf8, false},
      {"xx_YY.UTF-8", TerminalCharset::kUtf8, false},  // not installed, but it says UTF-8
      {"xx_YY.SJIS", TerminalCharset::kAscii, false},  // not installed: nothing to write it with
      {"ja_JP.SJIS", TerminalCharset::kShiftJis, true},
      {"ja_JP.eucJP", TerminalCharset::kEucJp, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    if (c.needsJapanese && !japanese) continue;
    // Has to stand before the call below, which takes no argument and sees the locale only through
    // the state of the process.
    const test::ScopedLocale locale(c.locale);
    EXPECT_EQ(UseLocaleCharacters(), c.charset);
  }
  // Comes after the loop, so the rows that need no Japanese locale are checked even where the test
  // is reported as skipped.
  if (!japanese) GTEST_SKIP() << "localedef cannot make the Japanese locales here";
}

TEST(TerminalCharset, AsciiStandIns) {
  const std::vector<std::pair<char32_t, char>> cases = {
      {U'a', 'a'}, {U'\\', '\\'}, {U'Ａ', 'A'}, {U'～', '~'}, {U'　', ' '}, {U'─', '-'},      {U'│', '|'},
      {U'┌', '+'}, {U'╋', '+'},   {U'‾', '~'},  {U'漢', '?'}, {U'ｱ', '?'},  {U'\uFFFD', '?'},
  };
  // The cast is needed since C++20 deletes the output of a char32_t to a narrow stream.
  for (const auto& [code, standIn] : cases) EXPECT_EQ(AsciiStandIn(code), standIn) << static_cast<int>(code);
}

}  // namespace
}  // namespace rumo
