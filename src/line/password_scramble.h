// Stored passwords are scrambled with a 30-byte key: each plain byte becomes
// the pair (p + k) and (p - k), so at most 15 characters survive.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/scramble_key.h"
#include "platform/utilities/short_string.h"

namespace rumo {

inline constexpr std::size_t kMaxPasswordLength = 15;

// The key named by the setting RUMO_PASSWORD_KEY, or the program's own when
// it is unset; empty when the setting is not exactly 30 bytes.
std::optional<ScrambleKey> ScrambleKeyFromSetting(const char* setting);

ShortString<30> ScramblePassword(const ScrambleKey& key, std::string_view plain);
ShortString<30> UnscramblePassword(const ScrambleKey& key, const ShortString<30>& stored);

}  // namespace rumo
