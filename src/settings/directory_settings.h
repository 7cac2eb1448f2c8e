// The "ディレクトリ設定" screen: the six working directories, each edited
// on its row, stored only when a file can be made there.
#pragma once

namespace rumo {

struct Machine;
struct ConfigState;

// Runs the screen until ESC. A directory typed is given a final "/" and
// stored as typed (paths here are case-sensitive) when it is writable and
// fits its field; RUMO.CFG is rewritten after each change. Otherwise
// "ディレクトリ設定が出来ません" and the old value stays.
void DirectorySettings(Machine& machine, ConfigState& config);

}  // namespace rumo
