// Taking what the host has sent so far without waiting for more: between
// lines that go out without awaiting their echo.
#pragma once

#include "core/program.h"

namespace rumo {

// Everything the ring holds, processed as received text, without waiting.
void Drain(Program& program);

}  // namespace rumo
