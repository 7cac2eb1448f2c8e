/*
 * Writes the pieces of screen row 0, each in cells of its own, so that one can change without the
 * others being redrawn. ShowTitle covers cells 0..78 and with them the other pieces, so it has to
 * come before them. The status texts and the scroll-back note are padded to their full width,
 * which wipes out a longer text shown earlier.
 */
#include "widgets/status_row.h"

#include <string>

#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

const std::string& Banner() {
  static const std::string banner = [] {
    std::string text = Sjis("  RUMO  Auto-pilot communications for PC-VAN          Ver 0.31β");
    text.resize(79, ' ');
    return text;
  }();
  return banner;
}

// The row from left to right: StatusLeft 0..28, StatusRight 31..49, the
// STOP mark 50..53, the scroll-back's note 54..69, the call clock 71..78.
constexpr int kStopMarkX = 50;
constexpr int kScrollBackX = 54;
constexpr int kScrollBackWidth = 16;

}  // namespace

void ShowTitle(Machine& machine) {
  UnderlineBar(machine.screen, 0, 0, 79, kWhite);
  WriteText(machine.screen, 0, 0, Banner(), kWhite);
}

void StatusLeft(Machine& machine, std::string_view sjis) {
  WriteText(machine.screen, 0, 0, PadRight(sjis, 29).View(), kWhite);
}

void StatusRight(Machine& machine, std::string_view sjis) {
  WriteText(machine.screen, 31, 0, PadRight(sjis, 19).View(), kWhite);
}

void ShowScrollBackPosition(Machine& machine, int linesBack) {
  // The two texts take 4 and 9 bytes, so a three-digit count fills the 16 cells exactly.
  ShowScrollBackNote(machine, Sjis("履歴") + std::to_string(linesBack) + Sjis("行前/検索"));
}

void ShowScrollBackNote(Machine& machine, std::string_view sjis) {
  WriteText(machine.screen, kScrollBackX, 0, PadRight(sjis, kScrollBackWidth).View(), kWhite);
  // A bar reaches from x to x + width inclusive, so 15 marks cells 54..69.
  ReverseBar(machine.screen, kScrollBackX, 0, kScrollBackWidth - 1, kWhite);
}

void ClearScrollBackStatus(Machine& machine) {
  WriteText(machine.screen, kScrollBackX, 0, std::string(kScrollBackWidth, ' '), kWhite);
  UnderlineBar(machine.screen, kScrollBackX, 0, kScrollBackWidth - 1, kWhite);
}

void ShowStopMark(Machine& machine, bool shown) {
  constexpr int kMarkX = kStopMarkX;
  constexpr std::string_view kMark = "STOP";
  Screen& screen = machine.screen;
  // The screen itself is asked and no flag is kept: once ShowTitle has written over the mark, the
  // next call with shown true draws it again.
  bool standing = true;
  for (std::size_t i = 0; i < kMark.size(); ++i) {
    standing = standing && screen.text[kMarkX + i] == static_cast<std::uint8_t>(kMark[i]);
  }
  if (shown == standing) return;
  const int width = static_cast<int>(kMark.size());
  if (shown) {
    WriteText(screen, kMarkX, 0, kMark, kRed);
    ReverseBar(screen, kMarkX, 0, width, kRed);
  } else {
    // Blanks as the row beside them stands: plain, or underlined under the title.
    WriteText(screen, kMarkX, 0, std::string(kMark.size(), ' '), kWhite);
    for (int i = 0; i < width; ++i) screen.attributes[kMarkX + i] = screen.attributes[kMarkX - 1];
  }
}

}  // namespace rumo
