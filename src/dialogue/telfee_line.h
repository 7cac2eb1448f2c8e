// A line of TELFEE.TEL: when the call began, how long it lasted on the call
// clock, its fee and the carrier speed. One 10-yen unit is charged at the
// start of the call and one more for every full 10 yen of charge; the
// charge counts each begun minute.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/dos_clock.h"
#include "core/program.h"
#include "platform/utilities/short_string.h"

namespace rumo {

struct TelfeeCall {
  DosDate startDate;
  DosTime startTime;
  OnlineClock length;
  std::uint16_t feePer3Min = 0;
  ShortString<10> speed;  // empty: the line shows none
};

// "1995/03/04 09:05:07"
[[nodiscard]] String255 CallStartText(const DosDate& date, const DosTime& time);

// The call on the line as it stands: its access point's fee, the speed when
// the settings show it.
[[nodiscard]] TelfeeCall CallOnTheLine(Program& program);

// The line with CR LF; a marker goes after the speed field.
[[nodiscard]] std::string TelfeeLine(const TelfeeCall& call, std::string_view marker = {});

}  // namespace rumo
