// Numbers as decimal text in fixed widths.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/utilities/short_string.h"

namespace rumo {

// Decimal n, one character made two by a leading "0" ("7" -> "07"); longer
// results stay as they are.
String255 ZeroPad2(int n);

// The same with a leading blank ("7" -> " 7").
String255 BlankPad2(int n);

// Decimal n behind width - length blanks, at most 14 blanks; none when the
// number is as long as width or longer.
String255 RightAlign(std::int32_t n, int width);

// Decimal b (at most 3 characters).
String255 ByteToText(std::uint8_t b);

// Decimal n, cut to its first 5 characters (-32768 gives "-3276").
String255 IntToText(std::int16_t n);

// Decimal n, cut to its first 10 characters (-2147483648 gives "-214748364").
String255 LongToText(std::int32_t n);

// 1..9 when the first two bytes of s are a full-width digit "１".."９" (0x82
// then 0x50..0x58); anything else, "０" and a text shorter than two bytes
// included, gives 0.
int FullWidthDigit(std::string_view s);

}  // namespace rumo
