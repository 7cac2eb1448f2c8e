/*
 * Settles a mail text's coding in one pass, then turns its lines one by one into Shift-JIS that
 * fits the host. The caller hands the coding found by the check to each conversion. Both trim a
 * UTF-8 line through the same helper, so the text checked is the text converted.
 */
#include "mail/mail_body.h"

#include <algorithm>

#include "platform/utilities/sjis_text.h"
#include "platform/utilities/utf8_text.h"
#include "widgets/char_bounds.h"

namespace rumo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The UTF-8 of a line, without a mark before the first and without a
// character that the reader's cut has split.
std::string_view Utf8Part(std::string_view line, bool first) {
  if (first && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  // A full read is 765 bytes, or 762 once the mark is off, so from 762 on the last character may
  // be cut.
  if (line.size() >= kBodyLineBytes - kByteOrderMark.size()) line = line.substr(0, WithoutCutCharacter(line));
  return line;
}

bool BeyondAscii(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

}  // namespace

BodyCheck CheckMailBody(PadByteSource source) {
  PadLineReader lines(source);
  bool utf8 = true;
  bool beyondAscii = false;
  std::size_t firstUnconvertible = 0;
  for (std::size_t n = 1; !lines.AtEnd(); ++n) {
    const std::string line = lines.ReadText(kBodyLineBytes);
    const std::string_view text = Utf8Part(line, n == 1);
    // Tests the line with its mark still on, so a file of plain ASCII behind a mark counts as
    // UTF-8 and loses the mark in BodyLine.
    beyondAscii |= BeyondAscii(line);
    if (!IsUtf8(text)) {
      utf8 = false;
      break;
    }
    if (firstUnconvertible == 0 && !Utf8ToSjis(text)) firstUnconvertible = n;
  }
  if (!utf8 || !beyondAscii) return {};
  return {.coding = BodyCoding::kUtf8, .unconvertibleLine = firstUnconvertible};
}

String255 BodyLine(std::string_view line, BodyCoding coding, bool first) {
  std::string sjis(line);
  if (coding == BodyCoding::kUtf8) sjis = Utf8ToSjis(Utf8Part(line, first)).value_or("");
  return {std::string_view(sjis).substr(0, CharStart(sjis, std::min(sjis.size(), String255::kCapacity)))};
}

}  // namespace rumo
