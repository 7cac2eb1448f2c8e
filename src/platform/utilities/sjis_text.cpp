/*
 * Each direction keeps one function-local converter, built on first use, and the callback given to
 * Run decides what happens to input that will not convert: returning zero gives up, a count skips
 * that many bytes.
 */
#include "platform/utilities/sjis_text.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/utilities/iconv_converter.h"

namespace rumo {

std::optional<std::string> Utf8ToSjis(std::string_view utf8) {
  static IconvConverter toSjis("CP932", "UTF-8");
  return toSjis.Run(utf8, [](std::string&, std::string_view) { return std::size_t{0}; });
}

std::string Sjis(std::string_view utf8) {
  std::optional<std::string> sjis = Utf8ToSjis(utf8);
  if (!sjis) throw std::logic_error("text not representable in Shift-JIS: " + std::string(utf8));
  return std::move(*sjis);
}

std::string SjisToUtf8(std::string_view sjis) {
  static IconvConverter toUtf8("UTF-8", "CP932");
  return *toUtf8.Run(sjis, [](std::string& out, std::string_view) {
    out += "\xEF\xBF\xBD";
    return std::size_t{1};
  });
}

std::string SjisToPlainUtf8(std::string_view sjis) {
  std::string text = SjisToUtf8(sjis);
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Testing single bytes is sound because every byte of a multi-byte UTF-8 character is 0x80 or
    // above.
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return text;
}

}  // namespace rumo
