#include "line/check_modem.h"

#include "dialogue/host_wait.h"
#include "platform/machine/key_wait.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr std::uint16_t kParting = 150;

}  // namespace

bool CheckModem(Machine& machine) {
  Screen& screen = machine.screen;
  const SavedScreenGuard saved(screen);
  if (ClearToSend(machine.line)) return true;
  static const std::string question = Sjis("モデムの電源、又は接続がされていますか？");
  DrawFrame(screen, 20, 10, 3, 41, kRed);
  WriteText(screen, 21, 11, question, kWhite);
  WriteText(screen, 21, 12, "           Abort [ESC] key              ", kWhite);
  bool gaveUp = false;
  // A serial port's CS wakes no poll, so it is looked at as often as a host wait does.
  while (!ClearToSend(machine.line)) {
    gaveUp = EscHeld(machine);
    if (gaveUp) break;
    Pump(machine, kLineSignalCheck);
  }
  Delay(machine, kParting);
  return !gaveUp;
}

}  // namespace rumo
