// Stored passwords are scrambled with a 30-byte key: each plain byte becomes
// the pair (p + k) and (p - k), so at most 15 characters survive.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/short_string.h"

namespace rumo {

inline constexpr std::size_t kScrambleKeyLength = 30;
inline constexpr std::size_t kMaxPasswordLength = 15;

using ScrambleKey = std::array<std::uint8_t, kScrambleKeyLength>;

// The program's own key, in force unless RUMO_PASSWORD_KEY names another;
// it keeps passwords stored by earlier versions readable.
[[nodiscard]] constexpr ScrambleKey BuiltInScrambleKey() {
  constexpr std::string_view text = "RUMO/0.31:scramble-key*1995+PV";
  static_assert(text.size() == kScrambleKeyLength);
  ScrambleKey key{};
  for (std::size_t i = 0; i < kScrambleKeyLength; ++i) key[i] = static_cast<std::uint8_t>(text[i]);
  return key;
}

// The key named by the setting RUMO_PASSWORD_KEY, or the program's own when
// it is unset; empty when the setting is not exactly 30 bytes.
std::optional<ScrambleKey> ScrambleKeyFromSetting(const char* setting);

ShortString<30> ScramblePassword(const ScrambleKey& key, std::string_view plain);
ShortString<30> UnscramblePassword(const ScrambleKey& key, const ShortString<30>& stored);

}  // namespace rumo
