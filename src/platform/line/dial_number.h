// What the built-in modem dials: the number of a dial command after its
// modifiers, as a network address or as the digits of a telephone number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rumo {

// The number a dial string (the text after D) names: "HOST:PORT" as
// written, else only its digits, "#" and "*". A leading T or P is the dial
// mode, and an outside-line prefix ends with a comma ("0W,", "#,").
std::string DialedNumber(std::string_view dialString);

[[nodiscard]] bool IsNetworkAddress(std::string_view number);

// A network address split: "telnet:HOST:PORT" (the prefix in either case)
// asks for the telnet protocol on the connection to HOST:PORT.
struct CallAddress {
  std::string_view hostPort;
  bool telnet = false;
};
[[nodiscard]] CallAddress SplitCallAddress(std::string_view address);

// The address listed for a telephone number in the phonebook file: one
// "NUMBER HOST:PORT" (or "NUMBER telnet:HOST:PORT") a line, blank lines and "#" comments skipped, numbers
// compared by their digits. Nothing when the file or the number is missing.
std::optional<std::string> LookUpPhonebook(const std::string& path, std::string_view number);

}  // namespace rumo
