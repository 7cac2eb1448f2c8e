#include "startup/terminal_loop.h"

#include <array>
#include <string>

#include "core/rts_hold.h"
#include "dialogue/call_journal.h"
#include "dialogue/process_received_byte.h"
#include "dialogue/stop_mark.h"
#include "line/end_of_call.h"
#include "platform/machine/key_wait.h"
#include "platform/machine/line_send.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/console_output.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_chars.h"
#include "platform/utilities/sjis_text.h"
#include "startup/command_keys.h"
#include "startup/scroll_back_search.h"
#include "startup/scroll_back_view.h"
#include "widgets/char_bounds.h"
#include "widgets/line_edit.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

// The commands that still work while a line is typed: hanging up, the
// shell and quitting (or logging out) give the line up. F3 ends the line
// like Return, as it ends every edit.
constexpr std::array<Key, 4> kLineEndingKeys = {
    Key{.program = ProgramKey::kF1}, Key{.program = ProgramKey::kF3}, Key{.program = ProgramKey::kF5},
    Key{.program = ProgramKey::kF10}};

bool CommandGivesLineUp(Key key) {
  return key == ProgramKey::kF1 || key == ProgramKey::kF5 || key == ProgramKey::kF10;
}

// The line editor at the cursor over the rest of the row, the screen as
// before afterwards.
LineEditResult EditLine(Machine& machine, std::string_view first) {
  Screen& screen = machine.screen;
  const SavedScreenGuard saved(screen);
  const int x = CursorX(screen);
  const int y = CursorY(screen);
  UnderlineBar(screen, x, y, kScreenColumns - 1 - x, kWhite);
  LineEditResult edit = LineEditEndingOn(machine, x, y, kScreenColumns - 2 - x, first, kLineEndingKeys);
  SetCursor(screen, x, y);
  return edit;
}

// With CS off nothing goes out: one line on the terminal says so, and where
// to look, instead of the line vanishing without a word.
void SayClearToSendOff(Machine& machine) {
  static const std::string notice =
      Sjis("*** CS がオフで送信できません: モデムの電源とケーブル、F2 の CS/CD 信号を確認");
  if (CursorX(machine.screen) != 0) PrintLine(machine.console, "");
  PrintLine(machine.console, notice);
}

// An ordinary key starts a line in the line editor where the cursor is; the
// line goes out with CR when CS is on, and a notice says so when not.
// Return as the first key is the whole line: a lone CR, at once. ESC
// cancels the line: a half-typed command must never reach the host.
void SendTypedLine(Program& program, std::uint8_t key) {
  Machine& machine = program.machine;
  String255 text;
  if (key != kCr) {
    std::string first(1, static_cast<char>(key));
    // A double-byte character comes as two keys; split, the line would start
    // with half of it.
    if (IsSjisLead(key)) {
      const std::uint8_t trail = PollKey(machine).byte;
      if (IsSjisTrail(trail)) first += static_cast<char>(trail);
    }
    const LineEditResult edit = EditLine(machine, first);
    if (edit.escaped) return;
    if (CommandGivesLineUp(edit.endedBy)) {
      CommandKeys(program, edit.endedBy);
      return;
    }
    text = edit.text;
  }
  if (ClearToSend(machine.line)) {
    SendLine(machine, text);
  } else {
    SayClearToSendOff(machine);
  }
}

// Host text is held back while the screen is rebuilt.
void LeaveScrollBackHoldingHost(Program& program) {
  const RtsHold hold(program.machine.line);
  LeaveScrollBack(program);
}

void TakeKey(Program& program) {
  const Key key = ReadKey(program.machine);
  if (key.IsProgramKey()) {
    ScrollBackKeys(program, key);
    CommandKeys(program, key);
  } else if (key.byte == kEsc) {
    if (program.run.scrollBackMode) LeaveScrollBackHoldingHost(program);
  } else if (!ScrollBackSearchKey(program, key.byte)) {
    SendTypedLine(program, key.byte);
  }
}

}  // namespace

void TerminalLoop(Program& program) {
  Machine& machine = program.machine;
  // The call, its clock and the shown host text stay as a reserved start
  // left them: a run that stays on line hands the terminal a live call.
  program.run.quitRequested = false;
  program.reception.flowStopped = false;
  const ReceiveRing& ring = machine.line.ring;
  while (!program.run.quitRequested) {
    while (!program.run.quitRequested && KeyWaiting(machine)) TakeKey(program);
    ProcessReceivedRun(program);
    static_cast<void>(CheckLineLoss(program));
    KeepCallJournal(program);
    const Micros markLeft = FollowStopMark(program, false);
    if (!program.run.quitRequested && !KeyWaiting(machine) && ring.Empty()) Pump(machine, markLeft);
  }
}

}  // namespace rumo
