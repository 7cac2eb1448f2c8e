// The code is padded to 20 and the kind to 12, but a longer code stays
// whole: the fields are found by their brackets, not by their columns.
#include "digest/record_header_fields.h"

#include <charconv>

#include "digest/log_lines.h"

namespace rumo {
namespace {

// The blanks in these three marks are part of the match, so a header whose line stops right after
// "--/" is not recognised.
constexpr std::string_view kStart = "---/ ";
constexpr std::string_view kKindStart = " /--";
constexpr std::string_view kKindEnd = "--/ ";
constexpr int kLargestNumber = 99;

// A level or room: digits with blanks around them.
std::optional<int> NumberField(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  // from_chars skips no blanks and accepts a minus sign, hence the trimming before it and the test
  // for n < 0 after it. Comparing ptr with end refuses trailing text such as "3x"; 0 and 99 pass,
  // 100 does not.
  int n = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, n);
  if (text.empty() || ec != std::errc() || ptr != end || n < 0 || n > kLargestNumber) return std::nullopt;
  return n;
}

}  // namespace

// Each mark is searched for behind the one before it. "---/ ABC (3,2) /--MES--/ 1995/03/04" gives
// code "ABC", level 3, room 2, kind "MES" and the rest as the date.
std::optional<RecordHeaderFields> ReadRecordHeader(std::string_view line) {
  if (!line.starts_with(kStart)) return std::nullopt;
  const std::size_t kindStart = line.find(kKindStart, kStart.size());
  if (kindStart == std::string_view::npos) return std::nullopt;
  const std::size_t kindEnd = line.find(kKindEnd, kindStart + kKindStart.size());
  if (kindEnd == std::string_view::npos) return std::nullopt;
  const std::string_view place = line.substr(kStart.size(), kindStart - kStart.size());
  // The last brackets hold the numbers, so a code with brackets of its own stays whole: "A(B)
  // (1,2)" gives "A(B)".
  const std::size_t open = place.rfind('(');
  const std::size_t close = place.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;

  RecordHeaderFields fields;
  fields.code = TrimBlanks(place.substr(0, open));
  const std::string_view numbers = place.substr(open + 1, close - open - 1);
  const std::size_t comma = numbers.find(',');
  const std::optional<int> room =
      NumberField(comma == std::string_view::npos ? numbers : numbers.substr(comma + 1));
  // A single number is the room, at level 0: "(5)" reads as level 0, room 5.
  const std::optional<int> level =
      comma == std::string_view::npos ? 0 : NumberField(numbers.substr(0, comma));
  if (fields.code.empty() || !room || !level) return std::nullopt;
  fields.level = *level;
  fields.room = *room;
  const std::size_t kindFrom = kindStart + kKindStart.size();
  fields.kindName = TrimBlanks(line.substr(kindFrom, kindEnd - kindFrom));
  // The date is taken as text and not checked; it may be empty.
  fields.date = TrimBlanks(line.substr(kindEnd + kKindEnd.size()));
  return fields;
}

}  // namespace rumo
