// The state of the call on the line, from the dial to the end of the call:
// the access point, the carrier and its speed, when the call began, and how
// the log-in went.
#pragma once

#include "core/dos_clock.h"
#include "platform/utilities/short_string.h"

namespace rumo {

struct CallState {
  int accessPointIndex = 1;  // 1..10: the RUMO.HOS record the call uses
  bool carrierPresent = false;
  bool hostSilent = false;       // the host fell silent and the line was hung up as lost
  ShortString<10> carrierSpeed;  // the digits of the modem's carrier message
  DosDate callStartDate;         // when the carrier came up
  DosTime callStartTime;
  DosDate accessDate;  // when the call's logs were opened; names the global log
  DosTime accessTime;
  bool loginFailed = false;  // the last log-in was refused
  bool mailArrived = false;  // the host's main menu announced mail
};

}  // namespace rumo
