// The PAD check before a patrol: the file "PAD" of a directory read by the
// checker in its small window, each error shown in a red box.
#pragma once

#include <string_view>

namespace rumo {

struct Program;

// Checks dir + "PAD" (dir ends in "/"); true when the file was opened and
// no error was found. The window shows the counts, the line number and the
// state; the screen is as before afterwards. With noPause false the final
// window stays 1.5 s or until a key waits, and each error box waits for a
// key ("Q" lets the later boxes pass). With noPause (the unattended start)
// the final window goes at once and an error box waits at most 1.5 s.
bool CheckPad(Program& program, std::string_view dir, bool noPause);

}  // namespace rumo
