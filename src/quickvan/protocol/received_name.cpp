// Received file names.
#include "quickvan/protocol/received_name.h"

#include <algorithm>
#include <cstdint>

#include "platform/utilities/sjis_chars.h"

namespace rumo {

// Scans the announced bytes once and moves start past each separator met, so "A:\DIR\X.TXT" gives
// "X.TXT" and a path ending in a separator gives nothing.
std::optional<std::string> ReceivedFileName(std::string_view announced) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < announced.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(announced[i]);
    // Jumping over the trail byte needs one to be there; a lead byte in last place is kept as it
    // is.
    if (IsSjisLead(c) && i + 1 < announced.size()) {
      ++i;
    } else if (c == '\\' || c == '/' || c == ':') {
      start = i + 1;
    }
  }
  const std::string_view name = announced.substr(start);
  const bool control = std::any_of(name.begin(), name.end(), [](char ch) {
    const auto c = static_cast<std::uint8_t>(ch);
    return c < 0x20 || c == 0x7F;
  });
  if (name.empty() || name == "." || name == ".." || control) return std::nullopt;
  return std::string(name);
}

}  // namespace rumo
