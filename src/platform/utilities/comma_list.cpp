/*
 * Cuts a string at its commas into the caller's table, replacing what it held.
 */
#include "platform/utilities/comma_list.h"

namespace rumo {

int SplitCommas(CommaList& list, std::string_view s) {
  for (auto& entry : list.entries) entry.Clear();
  if (s.empty()) return 0;
  int fields = 0;
  while (fields < CommaList::kEntries) {
    const std::size_t comma = s.find(',');
    list.entries[static_cast<std::size_t>(fields)].Assign(s.substr(0, comma));
    ++fields;
    if (comma == std::string_view::npos) break;
    // After "A," the rest is empty, yet a second, empty field is still counted.
    s.remove_prefix(comma + 1);
  }
  return fields;
}

}  // namespace rumo
