// The ASCII control bytes the program reads as keys, prints, sends and
// receives, Quick VAN's among them: one name for each, whichever side it is on.
#pragma once

#include <cstdint>

namespace rumo {

inline constexpr std::uint8_t kNul = 0x00;  // no key to DOS; dropped from host text
inline constexpr std::uint8_t kSoh = 0x01;
inline constexpr std::uint8_t kStx = 0x02;
inline constexpr std::uint8_t kEot = 0x04;
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kBel = 0x07;
inline constexpr std::uint8_t kBs = 0x08;  // the BS key (a terminal's Backspace)
inline constexpr std::uint8_t kTab = 0x09;
inline constexpr std::uint8_t kLf = 0x0A;
inline constexpr std::uint8_t kVt = 0x0B;  // the DOS console: cursor up
inline constexpr std::uint8_t kFf = 0x0C;  // the DOS console: cursor right
inline constexpr std::uint8_t kCr = 0x0D;  // the Return key; ends every line sent to the host
inline constexpr std::uint8_t kNak = 0x15;
inline constexpr std::uint8_t kCan = 0x18;
inline constexpr std::uint8_t kSub =
    0x1A;  // Ctrl-Z: the DOS console clears the screen; the end of a DOS text file
inline constexpr std::uint8_t kEsc = 0x1B;     // the ESC key; starts a terminal's sequences
inline constexpr std::uint8_t kRs = 0x1E;      // the DOS console: cursor home
inline constexpr std::uint8_t kRubout = 0x7F;  // DEL: what a terminal's Backspace key sends

}  // namespace rumo
