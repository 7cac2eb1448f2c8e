// The settings menu of F2: access points, options, service registration,
// service settings, run patterns and unread pointers.
#pragma once

namespace rumo {

struct Program;

// Runs the menu on a cleared screen until ESC, then gives the screen and
// the cursor back as they were.
void SettingsMenu(Program& program);

}  // namespace rumo
