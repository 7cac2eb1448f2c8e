// The state of the call on the line, from the dial to the end of the call:
// the access point, the carrier and its speed, when the call began, and how
// the log-in went.
#pragma once

#include <cstdint>

#include "core/dos_clock.h"
#include "platform/machine/timer.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// How the program's own hang-up of the call went.
enum class HangUpWay : std::uint8_t {
  kNone,          // the program has not hung up
  kDtr,           // DTR off did it
  kEscapeAndAth,  // DTR was ignored: the escape and ATH did it
  kNoAnswer,      // neither: the modem gave no sign of hanging up
};

// How the last call ended, for whoever reports on it afterwards.
enum class CallEnd : std::uint8_t {
  kNone,        // no call has ended yet
  kHungUp,      // the program hung up: the log-out, F1, a run's own end
  kFeeCap,      // the program hung up because the fee cap was reached
  kLineLost,    // the carrier went without the program hanging up
  kHostSilent,  // the host fell silent and the line was hung up as lost
};

struct CallState {
  int accessPointIndex = 1;  // 1..10: the RUMO.HOS record the call uses
  bool carrierPresent = false;
  bool hostSilent = false;  // the host fell silent and the line was hung up as lost
  // Once the program has hung up, the call is over whatever the lines show.
  HangUpWay hungUp = HangUpWay::kNone;
  ShortString<10> carrierSpeed;  // the digits of the modem's carrier message
  DosDate callStartDate;         // when the carrier came up
  DosTime callStartTime;
  DosDate accessDate;  // when the call's logs were opened; names the global log
  DosTime accessTime;
  bool loginFailed = false;  // the last log-in was refused
  bool mailArrived = false;  // the host's main menu announced mail
  // The call clock's minute that the call journal holds; -1: none is kept.
  int journalMinute = -1;
  // The next fee unit would pass the access point's cap: the patrol ends and
  // the call's TELFEE line says why. Cleared at the end of the call.
  bool capReached = false;
  CallEnd lastEnd = CallEnd::kNone;
  // The last call's length as its TELFEE line has it; the call clock runs on.
  OnlineClock lastLength;
};

}  // namespace rumo
