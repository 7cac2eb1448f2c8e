// The PC-9801 text colours 0..7 and the roles the screens give them, so that
// a frame, a marked row or an error looks the same on every screen.
#pragma once

#include <cstdint>

namespace rumo {

inline constexpr std::uint8_t kBlack = 0;
inline constexpr std::uint8_t kBlue = 1;
inline constexpr std::uint8_t kRed = 2;
inline constexpr std::uint8_t kMagenta = 3;
inline constexpr std::uint8_t kGreen = 4;
inline constexpr std::uint8_t kCyan = 5;
inline constexpr std::uint8_t kYellow = 6;
inline constexpr std::uint8_t kWhite = 7;

// Ordinary text is white, error messages are red; besides:
inline constexpr std::uint8_t kFrameColour = kCyan;   // frames
inline constexpr std::uint8_t kMarkColour = kYellow;  // the row Return chose, while its editor is open
inline constexpr std::uint8_t kHelpColour = kYellow;  // the help line
inline constexpr std::uint8_t kLabelColour = kCyan;   // a key-row label telling what the key does meanwhile
inline constexpr std::uint8_t kEraseColour = kBlack;  // a frame drawn in it is erased

}  // namespace rumo
