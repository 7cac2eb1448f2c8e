#include "startup/terminal_loop.h"

#include <string>

#include "dialogue/process_received_byte.h"
#include "line/end_of_call.h"
#include "platform/screen_draw.h"
#include "platform/sjis_chars.h"
#include "startup/command_keys.h"
#include "startup/scroll_back_view.h"
#include "widgets/char_bounds.h"
#include "widgets/line_edit.h"

namespace rumo {
namespace {

constexpr std::uint8_t kReturn = 13;
constexpr std::uint8_t kEsc = 27;

// The line editor at the cursor over the rest of the row, the screen as
// before afterwards.
String255 EditLine(Machine& machine, std::string_view first) {
  Screen& screen = machine.screen;
  SaveScreen(screen);
  const int x = CursorX(screen);
  const int y = CursorY(screen);
  UnderlineBar(screen, x, y, kScreenColumns - 1 - x, kWhite);
  String255 text = LineEdit(machine, x, y, kScreenColumns - 2 - x, first);
  SetCursor(screen, x, y);
  RestoreScreen(screen);
  return text;
}

// An ordinary key starts a line in the line editor where the cursor is; the
// line goes out with CR when CS is on, and nothing else is said when not.
// Return as the first key is the whole line: a lone CR, at once.
void SendTypedLine(Program& program, std::uint8_t key) {
  Machine& machine = program.machine;
  String255 text;
  if (key != kReturn) {
    std::string first(1, static_cast<char>(key));
    // A double-byte character comes as two keys; split, the line would start
    // with half of it.
    if (IsSjisLead(key)) {
      const std::uint8_t trail = PollKey(machine);
      if (IsSjisTrail(trail)) first += static_cast<char>(trail);
    }
    text = EditLine(machine, first);
  }
  if (ClearToSend(machine.line)) SendLine(machine, text);
}

// Host text is held back while the screen is rebuilt.
void LeaveScrollBackHoldingHost(Program& program) {
  Line& line = program.machine.line;
  RtsOff(line);
  LeaveScrollBack(program);
  RtsOn(line);
}

void TakeKey(Program& program) {
  const std::uint8_t key = ReadKey(program.machine);
  program.run.lastKey = key;
  if (key == kProgramKey) {
    ScrollBackKeys(program);
    CommandKeys(program);
  } else if (key == kEsc) {
    if (program.run.scrollBackMode) LeaveScrollBackHoldingHost(program);
  } else {
    SendTypedLine(program, key);
    return;
  }
  program.run.lastKey = 0;
}

}  // namespace

void TerminalLoop(Program& program) {
  Machine& machine = program.machine;
  program.run.quitRequested = false;
  program.call.carrierPresent = false;
  machine.timer.clockShown = false;
  program.reception.flowStopped = false;
  program.run.lastKey = 0;
  program.reception.showHostText = false;
  const ReceiveRing& ring = machine.line.ring;
  while (!program.run.quitRequested) {
    while (!program.run.quitRequested && KeyWaiting(machine)) TakeKey(program);
    ProcessReceivedRun(program);
    if (program.call.carrierPresent && !CarrierDetect(machine.line)) EndOfCall(program);
    if (!program.run.quitRequested && !KeyWaiting(machine) && ring.Empty()) Pump(machine);
  }
}

}  // namespace rumo
