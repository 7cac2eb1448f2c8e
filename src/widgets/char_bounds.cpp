// Character starts found by walking Shift-JIS text from its first byte.
#include "widgets/char_bounds.h"

#include "platform/utilities/sjis_chars.h"

namespace rumo {

std::size_t CharLengthAt(std::string_view text, std::size_t i) {
  if (i >= text.size()) return 0;
  return IsSjisLead(static_cast<std::uint8_t>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

std::size_t CharStart(std::string_view text, std::size_t i) {
  if (i >= text.size()) return text.size();
  std::size_t start = 0;
  for (std::size_t next = CharLengthAt(text, 0); next <= i; next += CharLengthAt(text, next)) start = next;
  return start;
}

}  // namespace rumo
