// Dial strings and the phonebook of the built-in modem.
#include "platform/line/dial_number.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace rumo {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == ';')) {
    s.remove_suffix(1);
  }
  return s;
}

std::string DigitsOf(std::string_view s) {
  std::string digits;
  std::copy_if(s.begin(), s.end(), std::back_inserter(digits),
               [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '#' || c == '*'; });
  return digits;
}

}  // namespace

std::string DialedNumber(std::string_view dialString) {
  std::string_view s = Trim(dialString);
  if (!s.empty() && (std::toupper(static_cast<unsigned char>(s.front())) == 'T' ||
                     std::toupper(static_cast<unsigned char>(s.front())) == 'P')) {
    s.remove_prefix(1);
  }
  // Prefixes and pauses stand before the last comma.
  if (const std::size_t comma = s.rfind(','); comma != std::string_view::npos) s.remove_prefix(comma + 1);
  s = Trim(s);
  if (IsNetworkAddress(s)) return std::string(s);
  return DigitsOf(s);
}

bool IsNetworkAddress(std::string_view number) { return number.find(':') != std::string_view::npos; }

CallAddress SplitCallAddress(std::string_view address) {
  constexpr std::string_view kTelnet = "telnet:";
  const bool telnet = address.size() > kTelnet.size() &&
                      std::equal(kTelnet.begin(), kTelnet.end(), address.begin(), [](char a, char b) {
                        return a == std::tolower(static_cast<unsigned char>(b));
                      });
  return {telnet ? address.substr(kTelnet.size()) : address, telnet};
}

std::optional<std::string> LookUpPhonebook(const std::string& path, std::string_view number) {
  const std::string wanted = DigitsOf(number);
  if (wanted.empty()) return std::nullopt;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::string_view entry = Trim(line);
    if (entry.empty() || entry.front() == '#') continue;
    const std::size_t blank = entry.find_first_of(" \t");
    if (blank == std::string_view::npos) continue;
    const std::string_view address = Trim(entry.substr(blank + 1));
    if (DigitsOf(entry.substr(0, blank)) == wanted && IsNetworkAddress(address)) return std::string(address);
  }
  return std::nullopt;
}

}  // namespace rumo
