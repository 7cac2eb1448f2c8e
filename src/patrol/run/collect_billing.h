// The patrol's BILL step: the host's billing table into the BILL log under
// a dated header.
#pragma once

#include "core/program.h"

namespace rumo {

// From a command prompt: "J RYOKIN", "2", and the answer up to the next
// command prompt, pages answered, into the BILL log: the lines before the
// table and the table from its column header up to (not including) its
// closing line, without empty lines. A stop, a lost carrier or a silent host
// end it early, the stop left for the patrol; when the table was never asked
// for, no header is written.
void CollectBilling(Program& program);

}  // namespace rumo
