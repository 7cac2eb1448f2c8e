// The capture routes the reception meets while host text comes in, each once
// in a row: traced through the reception's key hook, which runs once for
// every run of received bytes.
#pragma once

#include <vector>

#include "core/program.h"

namespace rumo::test {

inline std::vector<CaptureRoute> gRoutesMet;

inline void NoteRoute(Program& program) {
  const CaptureRoute& route = program.reception.route;
  if (gRoutesMet.empty() || gRoutesMet.back() != route) gRoutesMet.push_back(route);
}

// From now on, in place of the terminal's keys.
inline void TraceRoutes(Program& program) {
  gRoutesMet.clear();
  program.keysDuringReception = NoteRoute;
}

}  // namespace rumo::test
