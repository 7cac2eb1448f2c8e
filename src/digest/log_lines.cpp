/*
 * Cuts a log's bytes into lines and strips blanks from them, copying nothing: the results are
 * views that last only as long as the bytes they came from. Both trimming functions share one
 * walk, which differs only in whether the full-width "＝" counts as a blank. TrimBlankLines alone
 * changes its argument.
 */
#include "digest/log_lines.h"

#include <cstdint>

#include "platform/utilities/sjis_chars.h"

namespace rumo {
namespace {

constexpr std::string_view kFullWidthBlank = "\x81\x40";
constexpr std::string_view kFullWidthEquals = "\x81\x81";

// Walked a character at a time, so that the second byte of a character is
// never taken for a blank.
std::string_view Trim(std::string_view line, bool rules) {
  // begin at the line's end means that no visible character was met yet; an all-blank line leaves
  // it there and yields an empty view.
  std::size_t begin = line.size();
  std::size_t end = 0;
  for (std::size_t i = 0; i < line.size();) {
    // A lead byte at the very end has no partner and is taken as a single character.
    const bool pair = IsSjisLead(static_cast<std::uint8_t>(line[i])) && i + 1 < line.size();
    const std::string_view c = line.substr(i, pair ? 2 : 1);
    const bool blank = c == " " || c == kFullWidthBlank || (rules && c == kFullWidthEquals);
    const std::size_t next = i + c.size();
    if (!blank) {
      if (begin == line.size()) begin = i;
      end = next;
    }
    i = next;
  }
  return begin < end ? line.substr(begin, end - begin) : std::string_view();
}

}  // namespace

std::vector<std::string_view> LogLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    // Steps over the LF of a CR LF, which would otherwise add an empty line.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

std::string_view TrimBlanks(std::string_view line) { return Trim(line, false); }
std::string_view TrimTitleFrame(std::string_view line) { return Trim(line, true); }

void TrimBlankLines(std::vector<std::string>& lines) {
  std::size_t first = 0;
  while (first < lines.size() && TrimBlanks(lines[first]).empty()) ++first;
  std::size_t last = lines.size();
  while (last > first && TrimBlanks(lines[last - 1]).empty()) --last;
  // The end goes first, while last is still a valid index; erasing the front would shift it.
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(last), lines.end());
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
}

}  // namespace rumo
