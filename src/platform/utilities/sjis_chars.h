// Shift-JIS byte tests and the Shift-JIS to JIS X 0208 conversion, plus the
// two bit and digit tests the program uses on bytes.
#pragma once

#include <cstdint>

namespace rumo {

// True for the lead bytes of a Shift-JIS double-byte character: 0x81..0x9F
// and 0xE0..0xFC.
constexpr bool IsSjisLead(std::uint8_t c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// True for the bytes that may follow a lead byte: 0x40..0xFC without 0x7F.
constexpr bool IsSjisTrail(std::uint8_t c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// The JIS X 0208 code of a Shift-JIS pair, first JIS byte in the high byte.
// Applied without range checks: a pair outside the double-byte range gives
// whatever the arithmetic gives.
std::uint16_t SjisToJis(std::uint8_t first, std::uint8_t second);

// c is "0".."9".
constexpr bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

// Every bit of mask is set in value.
constexpr bool BitsSet(std::uint32_t value, std::uint32_t mask) { return (value & mask) == mask; }

}  // namespace rumo
