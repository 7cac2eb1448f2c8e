// Reading commands without regard to case; cutting callers' texts to bounds.
#include "host/host_texts.h"

#include <cstdint>

#include "platform/utilities/sjis_chars.h"

namespace rumo::host {

// Capitals are made byte by byte on a copy; cutting walks the text character by character.
std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string CutText(std::string_view text, std::size_t limit) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t width = IsSjisLead(static_cast<std::uint8_t>(text[end])) ? 2 : 1;
    // With limit 5, a third double-byte character is left out whole and 4 bytes stay; a lead byte
    // without its second byte ends the text too.
    if (end + width > limit || end + width > text.size()) break;
    end += width;
  }
  return std::string(text.substr(0, end));
}

}  // namespace rumo::host
