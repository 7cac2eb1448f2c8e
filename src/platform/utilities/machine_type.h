// The machine-type test. On the PC-9801 the clock family came from bit 7 of
// the BIOS byte 0000:0501; here it is a platform setting (5 on Linux) that
// tests can replace. The text screen segment has no meaning on Linux and has
// no counterpart.
#pragma once

namespace rumo {

struct MachineSettings {
  // 8 = the 8 MHz family (1.9968 MHz timer clock), 5 = the 5/10 MHz family
  // (2.4576 MHz).
  int clockType = 5;
};

// 8 or 5, as the settings say.
int ClockType(const MachineSettings& settings);

}  // namespace rumo
