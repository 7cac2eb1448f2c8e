// The two checksums of the protocol: Sum8 closes the SOH blocks, Sum7 (a byte
// with bit 7 always set) the reply blocks.
#pragma once

#include <cstdint>
#include <span>

namespace rumo {

// The sum of the byte values modulo 256.
[[nodiscard]] std::uint8_t Sum8(std::span<const std::uint8_t> bytes);

// The sum modulo 128, plus 128.
[[nodiscard]] std::uint8_t Sum7(std::span<const std::uint8_t> bytes);

}  // namespace rumo
