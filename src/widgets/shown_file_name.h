// How the file selector shows a name in its 12 columns: DOS names in their
// name-and-extension columns, longer ones cut with a "~", and bytes that are
// no Shift-JIS text shown as "?", so no name can upset the screen.
#pragma once

#include <string>
#include <string_view>

namespace rumo {

// The width of every shown name.
inline constexpr int kShownNameWidth = 12;

// name (the host's bytes) as Shift-JIS of exactly kShownNameWidth columns.
// A UTF-8 name shows as its Shift-JIS characters where CP932 has them all.
// A name of at most 8 bytes with an extension of at most 3 shows as the
// name padded to 8 and the dot and extension padded to 4; any other name
// padded to 12, or cut to 11 columns and "~". "." and ".." show as this and
// the parent directory. With capitals false the letters A..Z show small.
[[nodiscard]] std::string ShownFileName(std::string_view name, bool capitals);

}  // namespace rumo
