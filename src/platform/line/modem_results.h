// ModemResults: what the modem last said about the call, read from the
// result lines among the received bytes ("CONNECT ...", "NO CARRIER",
// "OK"), each recognised at its line end by its first letters.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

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

// The result words a line of the modem can begin with.
enum class ModemWord : std::uint8_t {
  kNone,  // no result: an echo, a blank line, something else
  kOk,
  kConnect,
  kBusy,
  kNoCarrier,
  kNoAnswer,
  kNoDialTone,
  kError,
};

// The word the line begins with.
[[nodiscard]] ModemWord ModemWordOf(std::string_view line);
// Its text, as the modem sends it ("NO DIALTONE"); empty for kNone.
[[nodiscard]] std::string_view ModemWordText(ModemWord word);

}  // namespace rumo
