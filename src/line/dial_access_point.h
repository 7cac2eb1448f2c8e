// Bringing up the telephone line to an access point: line speed, modem
// initialisation, the dial with redial on a busy line, and the start of the
// call when the carrier comes up.
#pragma once

#include <string_view>

#include "core/program.h"

namespace rumo {

// The whole dial to access point n (1..10). True when the call is
// established: carrierPresent is set, the call clock runs, the call's logs
// are open and its start time is taken. False after a failed
// initialisation, "NO CARRIER", "NO ANSWER", "NO DIALTONE" or "ERROR" (each
// shown in the window and in a red box), redialCount busy signals, CS lost
// or a STOP; the line is then hung up, except after the last busy signal.
bool DialAccessPoint(Program& program, int n);

// The digits of a carrier message up to its first "/", at most 10 kept:
// "CONNECT 14400/ARQ" gives 14400.
[[nodiscard]] ShortString<10> CarrierSpeedOf(std::string_view message);

}  // namespace rumo
