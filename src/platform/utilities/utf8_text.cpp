#include "platform/utilities/utf8_text.h"

#include <array>
#include <cstdint>

namespace rumo {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

bool IsContinuation(std::uint8_t b) { return (b & 0xC0) == 0x80; }

// The bytes a character with this first byte takes; 0 for a byte that
// cannot begin one.
std::size_t SequenceLength(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The character at text[at] when it is well formed, with its length.
bool Decode(std::string_view text, std::size_t at, char32_t& code, std::size_t& length) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  length = SequenceLength(lead);
  if (length == 0 || at + length > text.size()) return false;
  if (length == 1) {
    code = lead;
    return true;
  }
  code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<std::uint8_t>(text[at + i]);
    if (!IsContinuation(b)) return false;
    code = (code << 6) | (b & 0x3F);
  }
  constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
  return code >= kLeast[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

}  // namespace

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    char32_t code = 0;
    std::size_t length = 0;
    if (!Decode(text, at, code, length)) return false;
    at += length;
  }
  return true;
}

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  char32_t code = 0;
  std::size_t length = 0;
  if (!Decode(text, at, code, length)) {
    ++at;
    return kReplacement;
  }
  at += length;
  return code;
}

std::size_t WithoutCutCharacter(std::string_view text) {
  // A cut character's first byte stands among the last three.
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto b = static_cast<std::uint8_t>(text[text.size() - back]);
    if (IsContinuation(b)) continue;
    const std::size_t length = SequenceLength(b);
    return length > back ? text.size() - back : text.size();
  }
  return text.size();
}

}  // namespace rumo
