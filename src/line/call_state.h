// The state of the call on the line: whether the modem reports a carrier.
#pragma once

namespace rumo {

struct CallState {
  bool carrierPresent = false;
};

}  // namespace rumo
