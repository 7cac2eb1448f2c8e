// The single bytes of the Quick VAN line and the sizes of its blocks, shared
// by both sides of a transfer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/utilities/control_bytes.h"  // IWYU pragma: export

namespace rumo {

// The line's single bytes are control_bytes.h's: SOH starts a 132-byte
// block, STX a reply block and CR ends it; EOT is the sender's end (or its
// cancellation before the start) and ACK the receiver's answer to it; NAK
// says the receiver is ready and CAN that it gives up.
inline constexpr std::size_t kSohBlockSize = 132;
inline constexpr std::size_t kRecordSize = 128;

// Bytes held in a string, as the parsers take them.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace rumo
