// The 30-byte key of the stored passwords: its type and the program's own
// key. The program holds one for the run; password_scramble uses it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rumo {

inline constexpr std::size_t kScrambleKeyLength = 30;

using ScrambleKey = std::array<std::uint8_t, kScrambleKeyLength>;

// The program's own key, in force unless RUMO_PASSWORD_KEY names another;
// it keeps passwords stored by earlier versions readable.
[[nodiscard]] constexpr ScrambleKey BuiltInScrambleKey() {
  constexpr std::string_view kText = "RUMO/0.31:scramble-key*1995+PV";
  static_assert(kText.size() == kScrambleKeyLength);
  ScrambleKey key{};
  for (std::size_t i = 0; i < kScrambleKeyLength; ++i) key[i] = static_cast<std::uint8_t>(kText[i]);
  return key;
}

}  // namespace rumo
