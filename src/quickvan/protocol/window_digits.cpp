// Reading and writing the two window digits.
#include "quickvan/protocol/window_digits.h"

#include "platform/utilities/sjis_chars.h"

namespace rumo {

// Converts the window between a number and its two characters; a blank or NUL adds nothing to the
// value, and any other non-digit makes it 0.
int WindowDigits(std::uint8_t first, std::uint8_t second) {
  int value = 0;
  bool digitSeen = false;
  for (const std::uint8_t b : {first, second}) {
    if (IsDigit(b)) {
      value = value * 10 + (b - '0');
      digitSeen = true;
    } else if (b != ' ' && b != 0) {
      return 0;
    }
  }
  return digitSeen ? value : 0;
}

std::string WindowText(int window) {
  // 7 gives "07"; a hundreds digit would be lost.
  return {static_cast<char>('0' + window / 10 % 10), static_cast<char>('0' + window % 10)};
}

}  // namespace rumo
