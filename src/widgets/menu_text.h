// The texts menus show around their rows: the help line at the foot of the
// scrolling area and the two-character page number of paged lists.
#pragma once

#include <cstdint>
#include <string_view>

namespace rumo {

struct Screen;

// The help line of lists and menus, in UTF-8; shown through Sjis().
inline constexpr std::string_view kSelectHelp = "↑↓で選択  Return 決定  ESC キャンセル";

// Shift-JIS text centred on the last row of the scroll region in yellow:
// (80 - length) / 2 blanks either side, so an odd length leaves column 79 as
// it was. A text wider than the row is cut after its last whole character
// that fits.
void ShowHelpLine(Screen& screen, std::string_view text);

// n as two characters, a blank before a single digit (three-digit numbers
// show their first two), in cells x and x + 1 of row y, both with the
// attribute of colour.
void ShowPageNumber(Screen& screen, int x, int y, int colour, std::uint8_t n);

}  // namespace rumo
