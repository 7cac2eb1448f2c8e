// One key press as the keyboard readers give it: an ordinary byte (text or
// a control byte) or one of the program keys of the key definitions, with
// SHIFT for the function keys. A value: there is nothing to clear after it.
#pragma once

#include <cstdint>

namespace rumo {

// The keys the program's key definitions give, F1..F10 first.
enum class ProgramKey : std::uint8_t {
  kNone,  // an ordinary key
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kRollUp,    // PageUp
  kRollDown,  // PageDown
  kIns,       // Insert
  kDel,       // Delete
  kUp,
  kLeft,
  kRight,
  kDown,
  kClr,   // Home
  kHelp,  // End; read by nothing
};

struct Key {
  ProgramKey program = ProgramKey::kNone;
  std::uint8_t byte = 0;  // an ordinary key's byte (never 0); 0 for a program key
  bool shift = false;     // SHIFT+F1..F10; SHIFT with any other key is ShiftHeld's

  [[nodiscard]] constexpr bool IsProgramKey() const { return program != ProgramKey::kNone; }
  friend constexpr bool operator==(const Key&, const Key&) = default;
  // The program key itself, not its SHIFT form.
  friend constexpr bool operator==(const Key& key, ProgramKey named) {
    return key.program == named && !key.shift;
  }
};

// What PollKey gives when no key waits.
inline constexpr Key kNoKey{};

[[nodiscard]] constexpr Key ByteKey(std::uint8_t byte) { return {.byte = byte}; }

// The key of a program key's code letter (after the marker 0xFD): "1".."9",
// "A" F1..F10, "B".."K" the roll, editing and cursor keys, "M".."V"
// SHIFT+F1..F10. kNoKey for a letter no definition gives.
[[nodiscard]] Key KeyOfCode(std::uint8_t code);

}  // namespace rumo
