// A line counts from the byte after a CR or LF; empty lines and the LF of a
// CR LF pair only start the next one.
#include "platform/line/modem_results.h"

#include <algorithm>
#include <string_view>

#include "platform/utilities/control_bytes.h"

namespace rumo {
namespace {

bool IsLineEnd(std::uint8_t b) { return b == kCr || b == kLf; }

bool Begins(const ModemResults& results, std::string_view word) {
  return results.startLength >= word.size() &&
         std::equal(word.begin(), word.end(), results.start.begin(),
                    [](char w, std::uint8_t b) { return static_cast<std::uint8_t>(w) == b; });
}

void EndLine(ModemResults& results) {
  using Carrier = ModemResults::Carrier;
  if (Begins(results, "NO CARRIER")) {
    results.said = Carrier::kNoCarrier;
  } else if (Begins(results, "CONNECT")) {
    results.said = Carrier::kConnect;
  } else if (Begins(results, "OK")) {
    ++results.okLines;
  }
  results.startLength = 0;
  results.pastStart = false;
}

}  // namespace

void WatchResults(ModemResults& results, std::span<const std::uint8_t> bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Most bytes stand beyond the start of a long line: on to its end.
    if (results.pastStart) {
      const auto end = std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(), IsLineEnd);
      i = static_cast<std::size_t>(end - bytes.begin());
      if (i == bytes.size()) return;
    }
    const std::uint8_t b = bytes[i++];
    if (IsLineEnd(b)) {
      EndLine(results);
    } else if (results.startLength < results.start.size()) {
      results.start[results.startLength++] = b;
    } else {
      results.pastStart = true;
    }
  }
}

}  // namespace rumo
