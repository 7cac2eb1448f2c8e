#include "digest/message_lines.h"

#include <algorithm>

#include "digest/log_lines.h"

namespace rumo {
namespace {

constexpr std::size_t kTitleNumberColumns = 4;
// A room's status line keeps its bookmark mark, or four blanks, in bytes 19 to 22.
constexpr std::size_t kBookmarkColumn = 18;
constexpr std::string_view kBookmark = "<BM>";
constexpr std::string_view kNoBookmark = "    ";

bool IsDigitByte(char c) { return c >= '0' && c <= '9'; }

// The digits at the start of text, at most `most` of them.
std::size_t DigitsAt(std::string_view text, std::size_t most) {
  std::size_t n = 0;
  while (n < text.size() && n < most && IsDigitByte(text[n])) ++n;
  return n;
}

// "95/03/20", "1995/03/20", "95.03.20": digits with "/" or "." between.
bool LooksLikeDate(std::string_view word) {
  return word.size() >= 5 && IsDigitByte(word.front()) && IsDigitByte(word.back()) &&
         std::ranges::all_of(word, [](char c) { return IsDigitByte(c) || c == '/' || c == '.'; }) &&
         word.find_first_of("/.") != std::string_view::npos;
}

// The next word of text, up to a blank; text keeps what follows it.
std::string_view TakeWord(std::string_view& text) {
  const std::size_t blank = text.find(' ');
  const std::string_view word = text.substr(0, blank);
  text = blank == std::string_view::npos ? std::string_view() : TrimBlanks(text.substr(blank));
  return word;
}

DigestEntry EntryOf(std::string_view number, std::string_view heading) {
  DigestEntry entry;
  entry.number = number;
  std::string_view rest = TrimBlanks(heading);
  std::string_view after = rest;
  if (const std::string_view date = TakeWord(after); LooksLikeDate(date)) {
    entry.date = date;
    entry.sender = TakeWord(after);
    entry.title = after;
  } else {
    entry.title = rest;
  }
  return entry;
}

// Blanks from the end of the numbers up to the bookmark columns, and the
// mark or blanks in them.
bool IsStatusLine(std::string_view line, std::size_t numbersEnd) {
  if (numbersEnd > kBookmarkColumn || line.size() < kBookmarkColumn + kBookmark.size()) return false;
  const std::string_view gap = line.substr(numbersEnd, kBookmarkColumn - numbersEnd);
  const std::string_view mark = line.substr(kBookmarkColumn, kBookmark.size());
  return gap.find_first_not_of(' ') == std::string_view::npos && (mark == kBookmark || mark == kNoBookmark);
}

}  // namespace

std::optional<DigestEntry> ReadMessageStart(std::string_view line) {
  constexpr std::size_t kMostDigits = 6;
  if (!line.starts_with('#')) return std::nullopt;
  const std::size_t first = DigitsAt(line.substr(1), kMostDigits);
  if (first == 0 || line.size() <= 1 + first || line[1 + first] != '/') return std::nullopt;
  const std::size_t last = DigitsAt(line.substr(2 + first), kMostDigits);
  if (last == 0) return std::nullopt;
  const std::size_t numbersEnd = 2 + first + last;
  const std::string_view heading = TrimBlanks(line.substr(numbersEnd));
  if (heading.empty() || IsStatusLine(line, numbersEnd)) return std::nullopt;
  return EntryOf(line.substr(1, first), heading);
}

std::optional<DigestEntry> ReadTitleLine(std::string_view line) {
  if (line.size() <= kTitleNumberColumns) return std::nullopt;
  const std::string_view columns = line.substr(0, kTitleNumberColumns);
  const std::size_t digits = columns.find_first_not_of(' ');
  if (digits == std::string_view::npos) return std::nullopt;
  const std::string_view number = columns.substr(digits);
  if (!std::ranges::all_of(number, IsDigitByte) || number.find_first_not_of('0') == std::string_view::npos) {
    return std::nullopt;
  }
  return EntryOf(number, line.substr(kTitleNumberColumns));
}

}  // namespace rumo
