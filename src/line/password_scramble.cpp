/*
 * Turns a plain password into stored byte pairs and back, with arithmetic that wraps at 256, so
 * both directions must use the same key. Reading back needs only the first byte of each pair: with
 * p = 65 and k = 200, 265 is stored as 9, and 9 - 200 wraps to 65 again.
 */
#include "line/password_scramble.h"

#include <algorithm>

namespace rumo {
namespace {

// The caller must have checked the length: copy_n reads kScrambleKeyLength bytes without looking
// for the text's end.
ScrambleKey KeyOf(std::string_view text) {
  ScrambleKey key{};
  std::copy_n(text.begin(), kScrambleKeyLength, key.begin());
  return key;
}

}  // namespace

std::optional<ScrambleKey> ScrambleKeyFromSetting(const char* setting) {
  if (setting == nullptr) return BuiltInScrambleKey();
  const std::string_view text(setting);
  if (text.size() != kScrambleKeyLength) return std::nullopt;
  return KeyOf(text);
}

ShortString<30> ScramblePassword(const ScrambleKey& key, std::string_view plain) {
  ShortString<30> stored;
  const std::size_t n = std::min(plain.size(), kMaxPasswordLength);
  for (std::size_t i = 0; i < n; ++i) {
    const auto p = static_cast<std::uint8_t>(plain[i]);
    stored.Append(static_cast<char>(static_cast<std::uint8_t>(p + key[i])));
    stored.Append(static_cast<char>(static_cast<std::uint8_t>(p - key[i])));
  }
  return stored;
}

ShortString<30> UnscramblePassword(const ScrambleKey& key, const ShortString<30>& stored) {
  ShortString<30> plain;
  for (std::size_t i = 0; i < stored.Length() / 2; ++i) {
    plain.Append(static_cast<char>(static_cast<std::uint8_t>(stored[2 * i] - key[i])));
  }
  return plain;
}

}  // namespace rumo
