// Whether a structure file's bytes hold together: a file the patrol cannot
// navigate by (empty, random bytes, a menu number no host menu has) is told
// from one it can, before a visit goes by it. Conservative: everything the
// captures write holds together, and so does a file edited by hand that
// keeps the format.
#pragma once

#include <string_view>

namespace rumo {

// True when
// - the first "[@SERVICE=" line holds five fields separated by "," and is
//   closed by "]", each field "X" or one or two decimal digits, and no
//   number but 0 and "X" stands in two fields (a host menu gives each
//   sub-service a number of its own);
// - every line that begins with "[@" is one of the file's own: a "[@NAME=",
//   "[@SERVICE=" or "[@MF=" line, "[@BBS]", a list header as it stands, or
//   a level header whose level is 1..14 in decimal, closed by "]".
// Other lines (menu lines, notes of the user) are not looked at.
[[nodiscard]] bool StructureHoldsTogether(std::string_view bytes);

}  // namespace rumo
