// One call for a fuzz target: arbitrary bytes through the structure file's
// reader and its check and, line by line, through the captures' line rules.
#pragma once

#include <string_view>

namespace rumo {

// Reads and checks bytes as a structure file and feeds each of its lines to
// every capture rule; stops the program (abort) when a result breaks a
// table's bounds, or when a written file does not read back as the lines it
// holds or does not hold together.
void FuzzStructureInput(std::string_view bytes);

}  // namespace rumo
