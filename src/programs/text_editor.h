// The user's own editor on a text file, with the console handed over: the
// mail body written on the spot.
#pragma once

#include <string>
#include <string_view>

#include "core/program.h"

namespace rumo {

// The editor's command: visual ($VISUAL), else editor ($EDITOR), else vi.
// Null or empty values count as unset.
[[nodiscard]] std::string TextEditorCommand(const char* visual, const char* editor);

// The editor of $VISUAL and $EDITOR on path through the interpreter; the
// screen, the cursor and an empty type-ahead as before afterwards.
void EditText(Program& program, const std::string& path);

}  // namespace rumo
