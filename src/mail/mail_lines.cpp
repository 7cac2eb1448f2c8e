// Columns past a line's end are blanks, so short or cut lines read safely;
// the line end (CR LF) is never part of a field.
#include "mail/mail_lines.h"

#include <string>

#include "platform/utilities/calendar.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

constexpr int kIdWidth = 8;
constexpr int kNameWidth = 16;
// Tested after each digit, which also keeps the 32-bit sum from overflowing: at most 65535 * 10 +
// 9 is ever reached.
constexpr std::uint32_t kMaxValue = 65535;

// Bytes from..to (from 1), as far as the line has them, without its line end.
std::string_view Columns(std::string_view line, std::size_t from, std::size_t to) {
  // The result is a view into the caller's line and lasts only as long as that. Columns 6 to 8
  // become substr(5, 3); substr shortens the count at the line's end but throws for a start beyond
  // it, hence the test of from.
  const std::size_t end = line.find_first_of("\r\n");
  if (end != std::string_view::npos) line = line.substr(0, end);
  if (from > line.size()) return {};
  return line.substr(from - 1, to + 1 - from);
}

// Only the space byte counts as a blank; a double-byte blank stays.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Bytes from..to without the blanks around them, as far as the line has them.
std::string_view Field(std::string_view line, std::size_t from, std::size_t to) {
  const std::string_view bytes = WithoutTrailingBlanks(Columns(line, from, to));
  const std::size_t start = bytes.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : bytes.substr(start);
}

// Converted once and kept, as its length also tells ShownMailIdentity where the title starts.
const std::string& TitlePrefix() {
  static const std::string prefix = Sjis("件名　：");
  return prefix;
}

// The marks are compared as Shift-JIS bytes, one double-byte character each, so a mark cut in half
// by a short line is kOther.
ListMark ReadMark(std::string_view bytes) {
  static const std::string unread = Sjis("未");
  static const std::string forwarded = Sjis("転");
  static const std::string read = Sjis("済");
  if (bytes == unread) return ListMark::kUnread;
  if (bytes == forwarded) return ListMark::kForwarded;
  if (bytes == read) return ListMark::kRead;
  return ListMark::kOther;
}

}  // namespace

// Blanks are skipped even between digits: " 1 2" gives 12. "65536" gives nothing, and so does a
// field of blanks alone, which is thus told apart from a written 0.
std::optional<std::uint16_t> ColumnNumber(std::string_view line, std::size_t from, std::size_t to) {
  std::uint32_t value = 0;
  bool digits = false;
  for (const char c : Columns(line, from, to)) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
    if (value > kMaxValue) return std::nullopt;
    digits = true;
  }
  if (!digits) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// A line without a number is still taken apart, because NoteListLine uses a "***" standing alone
// to mark the entry before it as binary.
ArrivalEntry ReadArrivalEntry(std::string_view line) {
  const bool binary = Columns(line, 6, 8) == "***";
  const MailIdentity identity{.sender = Field(line, 28, 35),
                              .date = Field(line, 19, 26),
                              .title = WithoutTrailingBlanks(Columns(line, 37, String255::kCapacity)),
                              .binary = binary};
  return ArrivalEntry{ColumnNumber(line, 1, 4), binary, ReadMark(Columns(line, 16, 17)), identity};
}

std::optional<std::uint16_t> ArrivalCount(std::string_view line) {
  static const std::string header = Sjis("到着メール");
  if (!StartsWith(line, header)) return std::nullopt;
  // A header whose number cannot be read counts as 0, which ReadMailList takes for an empty box;
  // nothing is returned only for a line that is no header.
  return ColumnNumber(line, 19, 23).value_or(0);
}

MailHead ReadMailHead(std::string_view numberLine, std::string_view senderLine) {
  MailHead head;
  // Columns rather than Field: blanks in the ID stay as the host sent them, since this text is for
  // the log and not for matching.
  head.senderId = Columns(senderLine, 9, 16);
  // Columns 23 to 277 are 255 bytes, just what a String255 holds.
  head.senderName = Columns(senderLine, 23, String255::kCapacity + 22);
  head.year = ColumnNumber(numberLine, 19, 20).value_or(0);
  head.month = ColumnNumber(numberLine, 22, 23).value_or(0);
  head.day = ColumnNumber(numberLine, 25, 26).value_or(0);
  head.time = Columns(numberLine, 31, 38);
  return head;
}

MailIdentity ShownMailIdentity(std::string_view numberLine, std::string_view senderLine,
                               std::string_view titleLine, bool binary) {
  // The prefix is four double-byte characters, 8 bytes, so the title starts at column 9. Any other
  // line gives an empty title, which matches only a mail without one.
  const std::string_view title = IsTitleLine(titleLine)
                                     ? Columns(titleLine, TitlePrefix().size() + 1, String255::kCapacity)
                                     : std::string_view();
  return {.sender = Field(senderLine, 9, 16),
          .date = Field(numberLine, 19, 26),
          .title = WithoutTrailingBlanks(title),
          .binary = binary};
}

bool IsTitleLine(std::string_view line) { return StartsWith(line, TitlePrefix()); }

bool IsAttachmentLine(std::string_view line) {
  static const std::string prefix = Sjis("添付　：");
  return StartsWith(line, prefix);
}

// The parts must keep their order and widths, as the text is built piece by piece with no later
// alignment.
std::string ReceivedMailHeader(const MailHead& head) {
  std::string text = "---/ ";
  text += PadRight(head.senderId.View(), kIdWidth).View();
  text += " ";
  text += PadRight(head.senderName.View(), kNameWidth).View();
  text += " /-----/ 19";
  text += std::to_string(head.year);
  text += Sjis(" 年 ");
  text += ZeroPad2(head.month).View();
  text += Sjis(" 月 ");
  text += ZeroPad2(head.day).View();
  text += Sjis(" 日 (");
  // The weekday is reckoned in the century printed above: year 97 is shown as 1997 and looked up
  // as 97 + 1900.
  text += WeekdayName(head.year + 1900, head.month, head.day);
  text += ")  ";
  text += head.time.View();
  text += "\r\n";
  return text;
}

}  // namespace rumo
