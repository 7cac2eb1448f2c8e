// Why a host wait ended. Every wait returns one, so that a dialogue knows
// whether its step is done, was stopped, or has lost the line.
#pragma once

#include <cstdint>
#include <string_view>

namespace rumo {

enum class [[nodiscard]] WaitEnd : std::uint8_t{
    kMatched,         // what the wait was for has come
    kTextInput,       // the host has entered its text input, which shows no prompt
    kStop,            // the user's STOP (or a dialogue's own stop); the stop stays raised
    kCarrierLost,     // the modem reports no carrier while the call is up
    kHostSilent,      // no byte for the silence limit: the line was hung up as lost
    kClearToSendOff,  // the modem took CS away
    kDeadline,        // the wait's own time limit passed
};

// Matched and text input are the two ends a dialogue goes on from.
[[nodiscard]] constexpr bool Arrived(WaitEnd end) {
  return end == WaitEnd::kMatched || end == WaitEnd::kTextInput;
}

// The line is gone (lost carrier or silent host): nothing more is to be sent.
[[nodiscard]] constexpr bool LineGone(WaitEnd end) {
  return end == WaitEnd::kCarrierLost || end == WaitEnd::kHostSilent;
}

[[nodiscard]] constexpr std::string_view WaitEndName(WaitEnd end) {
  switch (end) {
    case WaitEnd::kMatched: return "matched";
    case WaitEnd::kTextInput: return "text input";
    case WaitEnd::kStop: return "stop";
    case WaitEnd::kCarrierLost: return "carrier lost";
    case WaitEnd::kHostSilent: return "host silent";
    case WaitEnd::kClearToSendOff: return "CS off";
    case WaitEnd::kDeadline: return "deadline";
  }
  return "?";
}

}  // namespace rumo
