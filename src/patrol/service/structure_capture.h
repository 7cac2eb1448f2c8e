// The two dialogues that write a service's structure file from what the host
// shows: a SIG's or VAP's main menu with its lists and levels, and the menu
// of a BBS, circle or club. A file is written only by a capture that
// completes (through a temporary renamed into place), so that a capture cut
// short leaves no file behind and the next visit captures again.
#pragma once

#include <span>
#include <string_view>

#include "core/program.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// The host is at the service's main menu. `received` are the menu's lines
// the visit has already taken from the line while entering (each with its
// CR LF); they are read first, then the line up to the command prompt.
// Every list and level is then asked for in turn. A stop during the capture
// is cleared at its end; a stop or a lost line anywhere leaves no file.
void CaptureSigStructure(Program& program, std::string_view code, std::span<const String255> received);

// The host shows the menu of "J CIRCLE", "J CLUB" or the BBS; its lines are
// read up to the command prompt. The host's error line rings the bell ten
// times and leaves no file; so does a stop, which stays raised.
void CaptureBoardStructure(Program& program, std::string_view code);

}  // namespace rumo
