#include "startup/keys_during_reception.h"

#include <string>

#include "platform/key_wait.h"
#include "platform/keyboard.h"
#include "platform/screen_draw.h"
#include "platform/sjis_text.h"
#include "startup/scroll_back_view.h"

namespace rumo {
namespace {

constexpr int kChoiceX = 63;
constexpr int kChoiceBar = 5;  // cells 63..68, the F9 label
constexpr int kChoiceColour = 5;

void ShowLogoutChoice(Program& program) {
  static const std::string hangUp = Sjis(" 切断 ");
  static const std::string stay = Sjis(" 継続 ");
  Screen& screen = program.machine.screen;
  const int row = ScrollBottom(screen) + 1;
  WriteText(screen, kChoiceX, row, program.run.logoutAfterPatrol ? hangUp : stay, kWhite);
  ReverseBar(screen, kChoiceX, row, kChoiceBar, kChoiceColour);
}

}  // namespace

void KeysDuringReception(Program& program) {
  Machine& machine = program.machine;
  // Runs for every run of received text: with no key waiting it reads
  // neither the clock nor the terminal. Keys that came meanwhile are
  // collected when the reader next waits.
  if (KeyboardIdle(machine)) return;
  if (!EscHeld(machine)) {
    if (PollKey(machine) != kProgramKey) return;
    KeyFlags& flags = machine.keyboard.flags;
    if (flags.f9 && program.call.carrierPresent) {
      if (program.run.patrolRunning) {
        program.run.logoutAfterPatrol = !program.run.logoutAfterPatrol;
        ShowLogoutChoice(program);
      }
      flags.f9 = false;
    }
  }
  ScrollBackKeys(program);
}

}  // namespace rumo
