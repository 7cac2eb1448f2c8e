// The cell to Unicode mapping. Double-byte words go back to their Shift-JIS
// pair and through the CP932 conversion, so kanji show as the host sent them.
#include "platform/screen/cell_glyph.h"

#include <array>
#include <string>

#include "platform/screen/screen.h"
#include "platform/utilities/sjis_chars.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

constexpr char32_t kGeta = U'\u3013';
constexpr char32_t kReplacement = U'\uFFFD';

struct FrameGlyph {
  std::uint8_t code;
  char32_t glyph;
};
constexpr auto kFrameGlyphs = std::to_array<FrameGlyph>({
    {0x95, U'\u2500'},
    {0x96, U'\u2502'},
    {0x9C, U'\u250C'},
    {0x9D, U'\u2510'},
    {0x9E, U'\u2514'},
    {0x9F, U'\u2518'},
});

// The JIS bytes of a double-byte word, or false when they are outside the
// 94 x 94 table.
bool JisBytes(std::uint16_t word, int& first, int& second) {
  first = (word & 0xFF) + 0x20;
  second = word >> 8;
  return first >= 0x21 && first <= 0x7E && second >= 0x21 && second <= 0x7E;
}

// The one code point of a UTF-8 text, or U+FFFD when it holds anything else.
char32_t SingleCodePoint(const std::string& utf8) {
  if (utf8.empty()) return kReplacement;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (utf8.size() != length) return kReplacement;
  if (length == 1) return lead;
  char32_t code = lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  return code;
}

struct SjisPair {
  int lead;
  int trail;
};

SjisPair SjisOfJis(int first, int second) {
  return {(first + 1) / 2 + (first <= 0x5E ? 0x70 : 0xB0),
          second + ((first & 1) != 0 ? (second >= 0x60 ? 0x20 : 0x1F) : 0x7E)};
}

SjisPair SjisOfWord(std::uint16_t word) { return SjisOfJis((word & 0xFF) + 0x20, word >> 8); }

char32_t ConvertJis(int first, int second) {
  const SjisPair sjis = SjisOfJis(first, second);
  const std::string pair{static_cast<char>(sjis.lead), static_cast<char>(sjis.trail)};
  const char32_t code = SingleCodePoint(SjisToUtf8(pair));
  return code == kReplacement ? kGeta : code;
}

// The cell after a double-byte character holds its second half: the
// console's right-half word or, as WriteText and the scroll-back leave it,
// the second Shift-JIS byte, which is paired again when it is itself a lead.
bool SecondHalfOf(std::uint16_t word, std::uint16_t next) {
  if (next == RightHalfWord(word)) return true;
  const int trail = SjisOfWord(word).trail;
  if (!IsDoubleByteWord(next)) return next == trail;
  // Paired with the byte after it, the trail byte may give any word at all.
  return IsSjisLead(static_cast<std::uint8_t>(trail));
}

char32_t OneByteGlyph(std::uint8_t code) {
  if (code >= 0x20 && code <= 0x7E) return code;
  if (code >= 0xA1 && code <= 0xDF) return U'\uFF61' + (code - 0xA1);
  for (const FrameGlyph& frame : kFrameGlyphs) {
    if (frame.code == code) return frame.glyph;
  }
  return U' ';
}

}  // namespace

Glyph CellGlyph(std::uint16_t word) {
  if (IsRightHalfWord(word)) return {};  // shown only when its left half is gone
  if (!IsDoubleByteWord(word)) return {.code = OneByteGlyph(static_cast<std::uint8_t>(word)), .columns = 1};
  int first = 0;
  int second = 0;
  if (!JisBytes(word, first, second)) return {.code = kGeta, .columns = 2};
  return {.code = ConvertJis(first, second), .columns = 2};
}

Glyph GlyphTable::Lookup(std::uint16_t word) {
  int first = 0;
  int second = 0;
  if (IsRightHalfWord(word) || !IsDoubleByteWord(word) || !JisBytes(word, first, second))
    return CellGlyph(word);
  char32_t& code = jis_[(first - 0x21) * kJisSide + (second - 0x21)];
  if (code == 0) code = ConvertJis(first, second);
  return {.code = code, .columns = 2};
}

void ShowCells(const Screen& screen, GlyphTable& glyphs, ShownFrame& frame) {
  for (int row = 0; row < kScreenCells; row += kScreenColumns) {
    for (int x = 0; x < kScreenColumns; ++x) {
      const int i = row + x;
      const std::uint16_t word = screen.text[i];
      ShownCell& cell = frame[i];
      const std::uint8_t oneByte = IsDoubleByteWord(word) ? 0 : static_cast<std::uint8_t>(word);
      if (x > 0 && frame[i - 1].columns == 2) {
        cell = {.code = U' ', .columns = 0, .attribute = frame[i - 1].attribute, .trail = oneByte};
        continue;
      }
      Glyph glyph = glyphs.Lookup(word);
      std::uint8_t trail = 0;
      if (glyph.columns == 2 && (x == kScreenColumns - 1 || !SecondHalfOf(word, screen.text[i + 1]))) {
        glyph = {};  // its second half is gone
      } else if (oneByte != 0 && cell.trail == oneByte) {
        glyph = {};  // the second half of a character whose first was overwritten
        trail = oneByte;
      }
      const bool visible = (screen.attributes[i] & kAttrVisible) != 0;
      cell = {.code = visible ? glyph.code : U' ',
              .columns = static_cast<std::uint8_t>(glyph.columns),
              .attribute = visible ? screen.attributes[i] : std::uint8_t{0},
              .trail = trail};
    }
  }
}

}  // namespace rumo
