/*
 * Feeds PAD texts from memory to CheckPadLines and compares the reported errors, the ok flag and
 * the counts of good blocks. Check joins the parts: PadBytes supplies the bytes, PadLineReader
 * cuts them into lines, and callbacks answer whether a file exists and collect the errors in
 * order. One large table holds the rules of the format as cases; two further tests cover the
 * callback for lines read and the fuzz entry on odd input.
 */
#include "pad/script/pad_checker.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pad/script/pad_fuzz_entry.h"

namespace rumo {
namespace {

// Lines count from 1. A fault of a block carries the line of the command that opened it, not that
// of the faulty element; a bad byte or a log command carries its own line.
struct Reported {
  std::string message;
  std::uint32_t line;
  friend bool operator==(const Reported&, const Reported&) = default;
};

// GoogleTest uses this to print a mismatch as "#TMAIL-ID@2" instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Reported& r) { return os << r.message << "@" << r.line; }

struct Checked {
  std::vector<Reported> errors;
  PadCheckResult result;
};

// Files that exist for "#FILE=", as full paths.
const std::set<std::string> kFiles = {"/up/A.LZH", "/other/B.LZH"};

// The lambdas refer to locals by reference, so source and checked have to stay alive until
// CheckPadLines has returned.
Checked Check(std::string_view text) {
  PadBytes source{{reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}};
  auto read = [&](std::span<std::uint8_t> room) { return source.Read(room); };
  PadLineReader lines(read);
  Checked checked;
  // The path arrives complete: "#FILE=A.LZH" is looked up as /up/A.LZH, while /other/B.LZH stays
  // as written. A bare B.LZH becomes /up/B.LZH, which is not in the set.
  auto exists = [](std::string_view path) { return kFiles.contains(std::string(path)); };
  // The message comes as a view, so it is copied into a string before the callback returns.
  auto error = [&](std::string_view message, std::uint32_t line, const PadCheckCounts&) {
    checked.errors.push_back({std::string(message), line});
  };
  // The empty middle entry means no callback for lines read.
  checked.result = CheckPadLines(lines, "/up/", {exists, {}, error});
  return checked;
}

// "1,2,...,n".
std::string Items(int n) {
  // Items(20) behind "S,1," makes 22 items, one more than a list may hold.
  std::string list;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) list += ',';
    list += std::to_string(i);
  }
  return list;
}

// n "#ID=" lines.
std::string Ids(int n) {
  std::string lines;
  for (int i = 1; i <= n; ++i) lines += "#ID=U" + std::to_string(i) + "\n";
  return lines;
}

// The order is that of the counters. In the cases below a #CIRCLE block counts under post, and etc
// takes #EXEC=, #DOWNMES, #PROFSET and one for each #ID= of a #PROF block.
PadCheckCounts Counts(int tmail, int bmail, int post, int etc, int upload, int download) {
  return {{tmail, bmail, post, etc, upload, download}};
}

// The errors are listed in the order they are reported, since the vectors are compared element by
// element.
struct CheckCase {
  const char* what;
  std::string text;
  std::vector<Reported> errors;
  PadCheckCounts counts;
};

TEST(PadCheckerTest, ReportsEachFaultAtItsLineAndCountsGoodBlocks) {
  // Expected wherever a text holds no good block, with or without errors.
  const PadCheckCounts none;
  // Numeric limits are tried on both sides: menu item 14 passes and 15 fails, entry 9999 and
  // 10000, page 100 and 101, 21 and 22 list items, 41 and 42 recipients. Commands are read from
  // the first 128 bytes of a line, but bad bytes are found beyond that, as 0x01 behind 200 letters
  // shows. A line is reported for its first bad byte only. Texts with a NUL give their length, or
  // the string would end there, and "\x7f" stands apart from "ELF" because E would be read as
  // another hex digit.
  const std::vector<CheckCase> cases = {
      {"an empty file", "", {}, none},
      {"plain lines and comments", "abc\r\n*LIB 3\r\n/ note\r\n#FASTTEXT\r\n", {}, none},
      {"a good text mail",
       "#TMAIL\r\n#ID=ABC12345\r\n#TITLE=hello\r\nbody\r\n#END\r\n",
       {},
       Counts(1, 0, 0, 0, 0, 0)},
      {"a text mail without anything", "#TMAIL\r\n#END\r\n", {{"#TMAIL-ID", 1}, {"#TMAIL-TITLE", 1}}, none},
      {"an empty #ID= is its own error and still seen",
       "x\n#TMAIL\n#ID=\n#TITLE=t\n#END\n",
       {{"#TMAIL-ID", 2}},
       none},
      {"an empty #TITLE= is no title", "#TMAIL\n#ID=a\n#TITLE=\n#END\n", {{"#TMAIL-TITLE", 1}}, none},
      {"a text mail ended by a posting: END missing, the posting checked on its own",
       "#TMAIL\n#ID=a\n#TITLE=t\nbody\n#POST\n#JUMP=PCVAN,1\n#MES=2\n#TITLE=x\nb\n#END\n",
       {{"#TMAIL-END", 1}},
       Counts(0, 0, 1, 0, 0, 0)},
      {"a posting whose menu item is 15",
       "#POST\n#JUMP=PCVAN,15\n#MES=1\n#TITLE=x\n#END\n",
       {{"#POST-JUMP", 1}},
       none},
      {"a posting whose #JUMP= has one item",
       "\n#POST\n#JUMP=PCVAN\n#MES=1\n#TITLE=x\n#END\n",
       {{"#POST-JUMP", 2}},
       none},
      {"a posting whose second room is no number",
       "#POST\n#JUMP=PCVAN,14\n#MES=1,X\n#TITLE=x\n#END\n",
       {{"#POST-MES", 1}},
       none},
      {"a posting with rooms 14,14 and a blank before the item",
       "#POST\n#JUMP=PCVAN, 3\n#MES=14,14\n#TITLE=x\n#END\n",
       {},
       Counts(0, 0, 1, 0, 0, 0)},
      {"a posting missing all, reported in order",
       "#POST\n#END\n",
       {{"#POST-TITLE", 1}, {"#POST-JUMP", 1}, {"#POST-MES", 1}},
       none},
      {"#CLUB does not end a posting",
       "#POST\n#JUMP=S,1\n#CLUB\n#MES=1\n#TITLE=x\n#END\n",
       {},
       Counts(0, 0, 1, 0, 0, 0)},
      {"#CIRCLE does",
       "#POST\n#JUMP=S,1\n#CIRCLE\n#JUMP=C\n#TITLE=x\n#END\n",
       {{"#POST-TITLE", 1}, {"#POST-MES", 1}, {"#POST-END", 1}},
       Counts(0, 0, 1, 0, 0, 0)},
      {"a circle and a club",
       "#CIRCLE\n#JUMP=ABC\n#TITLE=x\n#END\n#CLUB\n#JUMP=\n#TITLE=y\n#END\n",
       {{"#CLUB-JUMP", 5}},
       Counts(0, 0, 1, 0, 0, 0)},
      {"a download at the limits",
       "#DOWNLOAD\n#JUMP=SIG,3\n#OSL=1,2\n#NO=9999,100\n",
       {},
       Counts(0, 0, 0, 0, 0, 1)},
      {"a download of entry 10000",
       "#DOWNLOAD\n#JUMP=SIG,3\n#OSL=1\n#NO=10000\n",
       {{"#DOWNLOAD-NO", 1}},
       none},
      {"a download of page 101", "#DOWNLOAD\n#JUMP=SIG,3\n#OSL=1\n#NO=1,101\n", {{"#DOWNLOAD-NO", 1}}, none},
      {"a download with three rooms",
       "#DOWNLOAD\n#JUMP=SIG,3\n#OSL=1,2,3\n#NO=1\n",
       {{"#DOWNLOAD-OSL", 1}},
       none},
      {"#END does not end a download",
       "#DOWNLOAD\n#END\n#JUMP=SIG,3\n#OSL=1\n#NO=1\n",
       {},
       Counts(0, 0, 0, 0, 0, 1)},
      {"a message download",
       "#DOWNMES\n#JUMP=SIG,1\n#MES=3\n#FILE=OUT.LOG\n#NO=1-20\n#END\n",
       {},
       Counts(0, 0, 0, 1, 0, 0)},
      {"a message download without a list or a file",
       "#DOWNMES\n#JUMP=SIG,1\n#MES=3\n#FILE=\n#NO=\n#END\n",
       {{"#DOWNMES-NO", 1}, {"#DOWNMES-FILE", 1}},
       none},
      // The interpreter holds 21 items of a list and 41 recipients: a file
      // asking for more is refused before it runs.
      {"a message download of 21 items",
       "#DOWNMES\n#JUMP=SIG,1\n#MES=3\n#FILE=OUT.LOG\n#NO=" + Items(21) + "\n",
       {},
       Counts(0, 0, 0, 1, 0, 0)},
      {"a message download of 22 items",
       "\n#DOWNMES\n#JUMP=SIG,1\n#MES=3\n#FILE=OUT.LOG\n#NO=" + Items(22) + "\n",
       {{"#DOWNMES-NO", 2}},
       none},
      {"a posting whose #JUMP= runs past 21 items",
       "#POST\n#JUMP=S,1," + Items(20) + "\n#MES=1\n#TITLE=x\n#END\n",
       {{"#POST-JUMP", 1}},
       none},
      {"a text mail to 41 recipients",
       "#TMAIL\n" + Ids(41) + "#TITLE=t\n#END\n",
       {},
       Counts(1, 0, 0, 0, 0, 0)},
      {"a text mail to 42 recipients", "#TMAIL\n" + Ids(42) + "#TITLE=t\n#END\n", {{"#TMAIL-ID", 1}}, none},
      {"a binary mail to 43 recipients, reported once",
       "#BMAIL\n" + Ids(43) + "#TITLE=t\n#FILE=A.LZH\n",
       {{"#BMAIL-ID", 1}},
       none},
      {"profiles of 42 users", "#PROF\n" + Ids(42) + "#END\n", {{"#PROF-ID", 1}}, none},
      {"a binary mail of a file in the UP directory",
       "#BMAIL\n#ID=a\n#TITLE=t\n#FILE=A.LZH\n",
       {},
       Counts(0, 1, 0, 0, 0, 0)},
      {"a binary mail of a file elsewhere",
       "#BMAIL\n#ID=a\n#TITLE=t\n#FILE=/other/B.LZH\n",
       {},
       Counts(0, 1, 0, 0, 0, 0)},
      {"a binary mail of a missing file",
       "#BMAIL\n#ID=a\n#TITLE=t\n#FILE=B.LZH\n",
       {{"#BMAIL-FILE", 1}},
       none},
      {"a binary mail reads to its #FILE= over block commands",
       "#BMAIL\n#ID=a\n#POST\n#TITLE=t\n#FILE=A.LZH\n",
       {},
       Counts(0, 1, 0, 0, 0, 0)},
      {"an upload", "#UPLOAD\n#JUMP=SIG,2\n#OSL=4\n#FILE=A.LZH\n", {}, Counts(0, 0, 0, 0, 1, 0)},
      {"an upload of a missing file", "#UPLOAD\n#JUMP=SIG,2\n#OSL=4\n#FILE=\n", {{"#UPLOAD-FILE", 1}}, none},
      {"profiles count one per ID", "#PROF\n#ID=abc12345\n#ID=XYZ\n#END\n", {}, Counts(0, 0, 0, 2, 0, 0)},
      {"#PROF followed by a blank is no block", "#PROF \n#ID=\n", {}, none},
      {"a profile block without #END", "#PROF\n#ID=A\n", {{"#PROF-END", 1}}, none},
      {"a profile text without #END", "#PROFSET\nI am\n..\n", {{"#PROFSET-END", 1}}, none},
      {"a profile text", "#PROFSET\nI am\n#END\n", {}, Counts(0, 0, 0, 1, 0, 0)},
      {"#EXEC= counts as ETC", "#EXEC=dir\n#EXEC=ls\n", {}, Counts(0, 0, 0, 2, 0, 0)},
      {"log commands in balance", "#LOGOPEN=A.LOG\n#LOGCLOSE\n#LOGOPEN=B.LOG\n#LOGCLOSEX\n", {}, none},
      {"a log opened twice", "#LOGOPEN=A.LOG\n#LOGOPEN=B.LOG\n", {{"#FILEOPEN", 2}}, none},
      {"a log without a name",
       "#LOGOPEN=\n#LOGOPEN=A\n",
       {{"#FILEOPEN-FileName", 1}, {"#FILEOPEN", 2}},
       none},
      {"a log closed unopened", "\n\n#LOGCLOSE\n", {{"#FILECLOSE", 3}}, none},
      {"a log command ends a block and is checked on its own",
       "#TMAIL\n#ID=a\n#TITLE=t\n#LOGCLOSE\n",
       {{"#TMAIL-END", 1}, {"#FILECLOSE", 4}},
       none},
      {"lines of the other program's dialect",
       "*smail\n*SMAIL more\n*Mes\n*LIB\n*LIBS\n",
       {{"air craft PAD", 1}, {"air craft PAD", 3}, {"air craft PAD", 4}},
       none},
      {"a block command on the last line is checked too",
       "#POST\n#JUMP=S,1\n#MES=1\n#TITLE=x\n#TMAIL",
       {{"#POST-END", 1}, {"#TMAIL-ID", 5}, {"#TMAIL-TITLE", 5}, {"#TMAIL-END", 5}},
       none},
      {"lone CR and LF end lines as CR LF does",
       "#TMAIL\r#ID=a\n#TITLE=t\r\n#END",
       {},
       Counts(1, 0, 0, 0, 0, 0)},
      {"bytes beyond the 128th are not examined",
       "#TMAIL\n#ID=a\n" + std::string(128, ' ') + "#TITLE=t\n#END\n",
       {{"#TMAIL-TITLE", 1}},
       none},
      {"a NUL and lone lead bytes: each line named, the block no good block",
       std::string("#TMAIL\n#ID=\x81\n#TITLE=\0t\n\x82", 24) + "\n#END",
       {{"Not Shift-JIS", 2}, {"NUL byte", 3}, {"Not Shift-JIS", 4}},
       none},
      {"a NUL behind a posting's service",
       std::string("#POST\n#JUMP=PCSOFT\0,1\n#MES=1\n#TITLE=x\n#END\n", 42),
       {{"NUL byte", 2}},
       none},
      {"a binary file",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0",
                   9),
       {{"Control byte 0x7F", 1}},
       none},
      {"an escape sequence", "text\n\x1b[2J\n", {{"Control byte 0x1B", 2}}, none},
      {"a control byte past the bytes the commands are read from",
       std::string(200, 'a') + "\x01\n",
       {{"Control byte 0x01", 1}},
       none},
      {"bytes that are no Shift-JIS character",
       "\x80\n\xA0\n\xFF\n\x81\x7F\n\x81\x20\n",
       {{"Not Shift-JIS", 1},
        {"Not Shift-JIS", 2},
        {"Not Shift-JIS", 3},
        {"Not Shift-JIS", 4},
        {"Not Shift-JIS", 5}},
       none},
      {"TAB, half-width katakana and whole double-byte characters are text",
       "a\tb\n\xB1\xDF\n\x8A\xBF\x8E\x9A\n\x83\x41\n",
       {},
       none},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Checked checked = Check(c.text);
    // Order and repetition count too: an empty posting has to give title, jump and room in that
    // order, and 43 recipients a single #TMAIL-ID or #BMAIL-ID error, not one for each recipient
    // too many.
    EXPECT_EQ(checked.errors, c.errors);
    // One error of whatever kind makes the whole file fail, even if other blocks in it are good.
    EXPECT_EQ(checked.result.ok, c.errors.empty());
    EXPECT_EQ(checked.result.counts, c.counts);
  }
}

TEST(PadCheckerTest, ShowsEveryLineAsItIsRead) {
  const std::string text = "#TMAIL\n#ID=a\n#TITLE=t\n#POST\n#END\nlast";
  PadBytes source{{reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}};
  auto read = [&](std::span<std::uint8_t> room) { return source.Read(room); };
  PadLineReader lines(read);
  std::vector<std::uint32_t> numbers;
  auto exists = [](std::string_view) { return false; };
  // The error callback is left empty below although this text has faults, so the checker has to
  // get by without one.
  auto lineRead = [&](std::uint32_t n, const PadCheckCounts&) { numbers.push_back(n); };
  (void)CheckPadLines(lines, "/up/", {exists, lineRead, {}});
  EXPECT_EQ(numbers, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
}

// Nothing is asserted here: the test passes if each call returns normally. The inputs are bare
// line ends, blocks cut off by the end of the text, and stray bytes. The 70000 empty lines go past
// 65535, where a 16-bit line number would wrap.
TEST(PadCheckerTest, TheFuzzEntryHoldsItsBoundsOnOddInput) {
  const std::vector<std::string> inputs = {
      "",
      "\r",
      "\n\r\n\r",
      std::string(1, '\0'),
      "#TMAIL",
      "#BMAIL\n#POST\n#TMAIL\n",
      "#PROF\n#ID=\n#ID=a\n#END",
      "#POST\n#TMAIL\n#POST\n#TMAIL",
      std::string(70000, '\n'),
      "#LOGOPEN=\n#LOGOPEN=\n#LOGCLOSE\n#LOGCLOSE\x81",
      std::string("#POST\n#JUMP=A\0,1\n\x1b\n", 17),
  };
  for (const std::string& input : inputs) {
    FuzzPadChecker({reinterpret_cast<const std::uint8_t*>(input.data()), input.size()});
  }
}

}  // namespace
}  // namespace rumo
