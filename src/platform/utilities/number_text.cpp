/*
 * Turns integers into decimal short strings and reads one full-width digit back. Each formatter
 * starts from Decimal, then pads on the left or cuts on the right, so a cut loses the low digits.
 */
#include "platform/utilities/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace rumo {
namespace {

String255 Decimal(std::int64_t n) {
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room.
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
  // A byte at a time: GCC 12 at -O3 cannot see that a block copy from the
  // buffer stays inside it.
  String255 digits;
  for (const char* p = buffer.data(); p != result.ptr; ++p) digits += *p;
  return digits;
}

String255 Cut(String255 s, std::size_t length) {
  s.Truncate(length);
  return s;
}

String255 PadTo2(int n, char pad) {
  const String255 digits = Decimal(n);
  // A negative digit already fills two places: -5 stays "-5".
  if (digits.Length() != 1) return digits;
  String255 s;
  s += pad;
  s += digits.View();
  return s;
}

}  // namespace

String255 ZeroPad2(int n) { return PadTo2(n, '0'); }

String255 BlankPad2(int n) { return PadTo2(n, ' '); }

String255 RightAlign(std::int32_t n, int width) {
  constexpr int kMostBlanks = 14;
  const String255 digits = Decimal(n);
  // Width 20 with n = 7 asks for 19 blanks and gets 14; a negative difference gives 0.
  const int blanks = std::clamp(width - static_cast<int>(digits.Length()), 0, kMostBlanks);
  String255 s;
  for (int i = 0; i < blanks; ++i) s += ' ';
  s += digits.View();
  return s;
}

String255 ByteToText(std::uint8_t b) { return Decimal(b); }

String255 IntToText(std::int16_t n) { return Cut(Decimal(n), 5); }

String255 LongToText(std::int32_t n) { return Cut(Decimal(n), 10); }

int FullWidthDigit(std::string_view s) {
  if (s.size() < 2) return 0;
  const auto first = static_cast<unsigned char>(s[0]);
  const auto second = static_cast<unsigned char>(s[1]);
  // 0x4F lies one below the code of "１", so 0x82 0x53 gives 4.
  if (first == 0x82 && second >= 0x50 && second <= 0x58) return second - 0x4F;
  return 0;
}

}  // namespace rumo
