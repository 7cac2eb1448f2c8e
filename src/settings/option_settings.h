// The "動作 設定" menu: the six screens of the ConfigRecord's options, the
// record written back to RUMO.CFG after each.
#pragma once

namespace rumo {

struct Program;

// Reads RUMO.CFG into memory (unsaved changes made elsewhere are dropped)
// and runs the menu until ESC; returns at once when the file cannot be
// opened.
void OptionSettings(Program& program);

}  // namespace rumo
