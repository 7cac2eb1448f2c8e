// The "ＡＰ 設定" screen: the ten access points of RUMO.HOS, listed by name,
// each deleted with "D" or edited field by field.
#pragma once

namespace rumo {

struct ConfigState;
struct Machine;

// Reads RUMO.CFG, RUMO.HOS and RUMO.HOX into memory and runs the screen
// until ESC; each change rewrites its access point's record of RUMO.HOS (the
// fee cap: RUMO.HOX) at once.
// False, with nothing shown, when either file cannot be opened.
bool AccessPointSettings(Machine& machine, ConfigState& state);

}  // namespace rumo
