// The host lists a page from the number asked for; at each command prompt
// the next page is asked for from the last title seen. A page that moves the
// pointer no further ends the listing, so a host that repeats itself cannot
// keep the reader listing forever.
#include "patrol/room_titles.h"

#include <algorithm>
#include <string>

#include "dialogue/host_texts.h"
#include "dialogue/send_command.h"
#include "patrol/prompt_lines.h"
#include "patrol/reader_steps.h"
#include "patrol/record_header.h"
#include "platform/string_match.h"

namespace rumo {

std::optional<std::uint16_t> TitleNumber(std::string_view line) {
  const std::optional<std::uint16_t> number = ListingNumber(line);
  if (!number || *number == 0) return std::nullopt;
  return number;
}

void ReadTitles(const RoomReading& r) {
  Program& program = r.program;
  ReceptionState& reception = program.reception;
  std::uint16_t& pointer = r.Pointer();
  OpenServiceLog(program, r.Code(), r.family.logKind, r.level, r.room, false);
  WriteRecordHeader(program, r.current, r.level, r.room);
  // The global log goes on as before once the list is in.
  const bool globalCapture = reception.globalCapture;
  bool ended = false;
  const auto eachLine = [&](std::string_view line) -> std::optional<WaitEnd> {
    if (StartsWith(line, HostText().commandErrorLong)) ended = true;
    if (const std::optional<std::uint16_t> number = TitleNumber(line)) pointer = std::max(pointer, *number);
    return std::nullopt;
  };
  for (;;) {
    const std::uint16_t before = pointer;
    static_cast<void>(SendCommand(program, "TL" + std::to_string(pointer + 1)));
    StartReadingCapture(program, true);
    if (!Arrived(WaitPromptLines(program, eachLine)) || ended || pointer <= before) break;
  }
  CloseServiceLog(program);
  reception.titleListMode = false;
  reception.serviceCapture = false;
  reception.globalCapture = globalCapture;
}

}  // namespace rumo
