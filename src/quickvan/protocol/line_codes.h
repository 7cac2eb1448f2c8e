// The single bytes of the Quick VAN line and the sizes of its blocks, shared
// by both sides of a transfer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace rumo {

inline constexpr std::uint8_t kSoh = 0x01;  // first byte of a 132-byte block
inline constexpr std::uint8_t kStx = 0x02;  // first byte of a reply block
inline constexpr std::uint8_t kEot = 0x04;  // the sender's end, or its cancellation before the start
inline constexpr std::uint8_t kAck = 0x06;  // the receiver's answer to EOT
inline constexpr std::uint8_t kCr = 0x0D;   // last byte of a reply block
inline constexpr std::uint8_t kNak = 0x15;  // the receiver is ready
inline constexpr std::uint8_t kCan = 0x18;  // the receiver gives up

inline constexpr std::size_t kSohBlockSize = 132;
inline constexpr std::size_t kRecordSize = 128;

// Bytes held in a string, as the parsers take them.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace rumo
