#include "platform/keys/key.h"

#include <cstddef>
#include <string_view>

namespace rumo {
namespace {

// The code letters of F1..F10, the roll, editing and cursor keys in the
// order of ProgramKey, and of SHIFT+F1..F10.
constexpr std::string_view kCodes = "123456789ABCDEFGHIJK";
constexpr std::string_view kShiftedCodes = "MNOPQRSTUV";

}  // namespace

Key KeyOfCode(std::uint8_t code) {
  if (const std::size_t i = kCodes.find(static_cast<char>(code)); i != std::string_view::npos) {
    return {.program = static_cast<ProgramKey>(i + 1)};
  }
  if (const std::size_t i = kShiftedCodes.find(static_cast<char>(code)); i != std::string_view::npos) {
    return {.program = static_cast<ProgramKey>(i + 1), .shift = true};
  }
  return kNoKey;
}

}  // namespace rumo
