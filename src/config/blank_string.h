// A string field as new records hold it: all character bytes blanks, then
// the value stored over them.
#pragma once

#include <string_view>

#include "platform/utilities/short_string.h"

namespace rumo {

template <std::size_t N>
ShortString<N> BlankString(std::string_view value = {}) {
  ShortString<N> s;
  s.FillBlanks();
  s.Assign(value);
  return s;
}

template <std::size_t N, std::size_t K>
void FillBlankStrings(std::array<ShortString<N>, K>& strings, std::string_view value = {}) {
  for (auto& s : strings) s = BlankString<N>(value);
}

}  // namespace rumo
