/*
 * Byte-wise helpers that build their result in a String255 and know nothing of double-byte
 * characters.
 */
#include "platform/utilities/string_match.h"

#include <algorithm>

namespace rumo {

String255 PadRight(std::string_view s, int width) {
  constexpr int kMostBlanks = 80;
  String255 result(s);
  // Width 10 with 3 bytes gives 7 blanks; a negative difference becomes 0.
  const int blanks = std::clamp(width - static_cast<int>(s.size()), 0, kMostBlanks);
  for (int i = 0; i < blanks; ++i) result += ' ';
  return result;
}

String255 RemoveBlanks(std::string_view s) {
  String255 result;
  for (const char c : s) {
    if (c != ' ' && c != '\t') result += c;
  }
  return result;
}

String255 AfterPrefix(std::string_view s, std::string_view prefix) {
  // Without the min, substr would throw when the prefix is longer than s.
  return {s.substr(std::min(prefix.size(), s.size()))};
}

String255 UpperCase(std::string_view s) {
  String255 result;
  for (const char c : s) result += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return result;
}

}  // namespace rumo
