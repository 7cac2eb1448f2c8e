// The comma list: the fields of a script argument or host list line, split at
// every ",". Read by the PAD interpreter and checker and the list parser.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/utilities/short_string.h"

namespace rumo {

struct CommaList {
  static constexpr int kEntries = 21;
  static constexpr std::size_t kEntryLength = 40;
  using Entry = ShortString<kEntryLength>;

  std::array<Entry, kEntries> entries{};

  // Entry n, numbered 1..21; any other n reads as an empty entry.
  [[nodiscard]] const Entry& At(int n) const {
    static const Entry kNone;
    return n >= 1 && n <= kEntries ? entries[static_cast<std::size_t>(n - 1)] : kNone;
  }
};

// Clears all 21 entries, then puts the text before the first "," into entry
// 1, the next field into entry 2 and so on, each cut to its first 40 bytes;
// blanks stay. Returns the number of fields (commas + 1), 0 for an empty s.
// Callers never pass more than 21 fields, but the text may come from a
// script or the host: fields beyond the 21st are dropped and the count is
// capped at 21, so that a count never names an entry that does not exist.
int SplitCommas(CommaList& list, std::string_view s);

}  // namespace rumo
