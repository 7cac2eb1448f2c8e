// ModemResults: what the modem last said about the call, read from the
// result lines among the received bytes ("CONNECT ...", "NO CARRIER",
// "OK"), each recognised at its line end by its first letters.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace rumo {

struct ModemResults {
  enum class Carrier : std::uint8_t {
    kUnknown,    // nothing said since the program last forgot it
    kConnect,    // "CONNECT" was the last word
    kNoCarrier,  // "NO CARRIER" was
  };
  Carrier said = Carrier::kUnknown;
  std::uint32_t okLines = 0;  // "OK" lines so far

  // The line being received: its first bytes, as far as a result is long.
  std::array<std::uint8_t, 10> start{};
  std::uint8_t startLength = 0;
  bool pastStart = false;  // more bytes came than start holds
};

// Follows the received bytes, in order.
void WatchResults(ModemResults& results, std::span<const std::uint8_t> bytes);

}  // namespace rumo
