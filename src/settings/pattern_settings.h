// The run-pattern screen: the twenty patterns of RUMO.APT, each named and
// given the order in which the run visits PAD, mail, billing and services.
#pragma once

namespace rumo {

struct Program;

// Runs until ESC; does not open when RUMO.APT or RUMO.SEV cannot be opened.
void PatternSettings(Program& program);

}  // namespace rumo
