// Whole Shift-JIS characters in byte strings: where characters start, so
// that the widgets never split a double-byte character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/utilities/sjis_chars.h"

namespace rumo {

// Bytes of the character at byte i: 2 for a lead byte with a follower, 1 for
// any other byte, 0 at or past the end.
[[nodiscard]] std::size_t CharLengthAt(std::string_view text, std::size_t i);

// The start of the character that holds byte i; text.size() for i at or past
// the end. Found by walking from the start, because a second byte can have a
// lead byte's value. text.substr(0, CharStart(text, n)) is the longest run
// of whole characters in n bytes.
[[nodiscard]] std::size_t CharStart(std::string_view text, std::size_t i);

}  // namespace rumo
