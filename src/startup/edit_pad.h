// F6: the PAD file in the editor, created empty first when it is missing.
#pragma once

#include <string_view>

#include "core/program.h"

namespace rumo {

// Runs "/c " + editorCommand + " " + the quoted path padDir + "PAD". An empty
// (or blank) editorCommand is $EDITOR, else vi. A PAD file that cannot be
// created ends the program with the run-time error report.
void EditPad(Program& program, std::string_view editorCommand, std::string_view padDir);

}  // namespace rumo
