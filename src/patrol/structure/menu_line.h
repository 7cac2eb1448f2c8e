// Menu lines as the host shows them and the structure file keeps them: two
// full-width digits, "．", the item's text, and perhaps a second item,
// numbered one higher, further along the same line.
#pragma once

#include <string_view>

#include "platform/utilities/short_string.h"

namespace rumo {

using MenuItemText = ShortString<70>;

struct MenuLineItems {
  MenuItemText itemName;
  MenuItemText nextItemName;  // empty when the line carries one item
};

// The number the file's readers give a line: 10 x the full-width digit of
// its first two bytes + that of the next two, where "０", "　" and anything
// else count 0. A line is a menu line when this is not 0.
[[nodiscard]] int MenuItemNumber(std::string_view line);

// The number of a host line as the capture takes it: a tens digit ("０".."９"
// or "　"), a units digit "０".."９" and "．"; 0 when the line is no menu line.
[[nodiscard]] int HostMenuItemNumber(std::string_view line);

// The item's text: the line from its seventh byte.
[[nodiscard]] std::string_view MenuItemTextOf(std::string_view line);

// The texts of item itemNumber, which the line starts with, and of item
// itemNumber + 1 when the line carries it too (the last place where that
// number and "．" stand). Both lose every blank and tab, full-width blanks
// stay, and each keeps the whole characters of its first 70 bytes.
[[nodiscard]] MenuLineItems SplitMenuLine(std::string_view line, int itemNumber);

// The last item a menu line lists: its own number, one more when it carries
// the next item too; 0 for a line that is no menu line.
[[nodiscard]] int LastItemOnLine(std::string_view line);

// The whole characters of the first n bytes of text, so that a cut never
// leaves half a double-byte character behind.
[[nodiscard]] std::string_view WholeCharacters(std::string_view text, std::size_t n);

}  // namespace rumo
