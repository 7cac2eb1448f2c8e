// A file name made safe and fitted to the selector's columns: converted to
// Shift-JIS where it is UTF-8, unshowable bytes replaced, cut or padded.
#include "widgets/shown_file_name.h"

#include <cstdint>
#include <optional>

#include "platform/utilities/sjis_chars.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/char_bounds.h"

namespace rumo {
namespace {

constexpr std::size_t kNamePart = 8;
constexpr std::size_t kExtensionPart = 3;
constexpr char kCutMark = '~';
constexpr char kUnshowable = '?';

constexpr bool IsHalfWidthKana(std::uint8_t c) { return c >= 0xA1 && c <= 0xDF; }
constexpr bool IsPrintableAscii(std::uint8_t c) { return c >= 0x20 && c <= 0x7E; }

// Printable characters kept, every other byte "?": no control code and no
// lead byte without its second byte reaches the screen.
std::string Showable(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    if (IsSjisLead(c) && i + 1 < text.size() && IsSjisTrail(static_cast<std::uint8_t>(text[i + 1]))) {
      shown += text.substr(i, 2);
      ++i;
    } else {
      shown += IsPrintableAscii(c) || IsHalfWidthKana(c) ? static_cast<char>(c) : kUnshowable;
    }
  }
  return shown;
}

// A–Z made small in the one-byte characters only: a second byte of a
// double-byte character keeps its value.
std::string SmallLetters(std::string text) {
  for (std::size_t i = 0; i < text.size(); i += CharLengthAt(text, i)) {
    if (CharLengthAt(text, i) == 1 && text[i] >= 'A' && text[i] <= 'Z')
      text[i] = static_cast<char>(text[i] + 0x20);
  }
  return text;
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string InColumns(const std::string& shown) {
  const std::size_t dot = shown.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot > 0;
  const std::size_t nameBytes = hasExtension ? dot : shown.size();
  const std::size_t extensionBytes = hasExtension ? shown.size() - dot - 1 : 0;
  // No second byte of a double-byte character is a ".", so the dot splits whole characters.
  const bool dosName = nameBytes <= kNamePart && extensionBytes <= kExtensionPart;
  if (dosName) {
    const std::string extension = hasExtension ? shown.substr(dot) : std::string();
    return Padded(shown.substr(0, nameBytes), kNamePart) + Padded(extension, kExtensionPart + 1);
  }
  const auto width = static_cast<std::size_t>(kShownNameWidth);
  if (shown.size() <= width) return Padded(shown, width);
  return Padded(shown.substr(0, CharStart(shown, width - 1)) + kCutMark, width);
}

}  // namespace

std::string ShownFileName(std::string_view name, bool capitals) {
  static const std::string thisDirectory = Sjis("このﾃﾞｨﾚｸﾄﾘ ");
  static const std::string parentDirectory = Sjis(" 親 ﾃﾞｨﾚｸﾄﾘ ");
  if (name == ".") return thisDirectory;
  if (name == "..") return parentDirectory;
  const std::optional<std::string> converted = Utf8ToSjis(name);
  const std::string shown = InColumns(Showable(converted ? *converted : std::string(name)));
  return capitals ? shown : SmallLetters(shown);
}

}  // namespace rumo
