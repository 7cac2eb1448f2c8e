// String routines for padding and for matching host text. Arguments are
// views (pass a ShortString's View()); results are new strings of 255.
#pragma once

#include <string_view>

#include "platform/utilities/short_string.h"

namespace rumo {

// s behind which width - length blanks follow, at most 80; none when s is as
// long as width or longer. The result is cut at 255.
String255 PadRight(std::string_view s, int width);

// s without any space or tab, wherever they stand.
String255 RemoveBlanks(std::string_view s);

// The first prefix.size() bytes of s equal prefix; an empty prefix always
// matches, a prefix longer than s never does.
constexpr bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }

// The bytes of s behind its first prefix.size() bytes; the prefix itself is
// not compared. Empty when s is no longer than the prefix.
String255 AfterPrefix(std::string_view s, std::string_view prefix);

// Every byte "a".."z" made "A".."Z", all other bytes unchanged. The test is
// by byte, so that stored codes keep matching: a second byte of a
// double-byte character in 0x61..0x7A changes too ("ピ" 0x83 0x73 becomes "ゴ" 0x83 0x53).
String255 UpperCase(std::string_view s);

}  // namespace rumo
