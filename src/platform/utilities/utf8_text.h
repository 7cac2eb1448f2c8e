// UTF-8 read a character at a time: whether text is UTF-8, and its code
// points, for the texts that come from outside in it (a mail body written
// in an editor) and for the terminals that show less than Unicode.
#pragma once

#include <cstddef>
#include <string_view>

namespace rumo {

// Well-formed UTF-8: no stray or missing continuation byte, no overlong
// form, no surrogate, nothing above U+10FFFF.
[[nodiscard]] bool IsUtf8(std::string_view text);

// The code point at text[at], at moved behind it; an ill-formed byte is
// U+FFFD and moves at by one. at must be below text.size().
[[nodiscard]] char32_t NextCodePoint(std::string_view text, std::size_t& at);

// The length of text without a last character that has lost its end (a
// line cut in the middle of one).
[[nodiscard]] std::size_t WithoutCutCharacter(std::string_view text);

}  // namespace rumo
