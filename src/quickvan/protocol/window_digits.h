// The transfer window as it travels: two decimal digits in the SINIT (the
// sender's proposal) and in the RINIT (the receiver's answer).
#pragma once

#include <cstdint>
#include <string>

namespace rumo {

// The value of the two digits. Blanks and NULs around a single digit are
// tolerated ("08", " 8" and "8" NUL all give 8); anything else gives 0.
[[nodiscard]] int WindowDigits(std::uint8_t first, std::uint8_t second);

// window (1..99) as two digits with a leading "0".
[[nodiscard]] std::string WindowText(int window);

}  // namespace rumo
