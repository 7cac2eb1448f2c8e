// The line is down meanwhile, so the wait ends only by its deadline or a STOP.
#include "patrol/run/resume_pause.h"

#include <string>

#include "dialogue/host_wait.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/menu_text.h"

namespace rumo {

bool WaitToResume(Program& program, std::uint16_t seconds, int call, int calls) {
  constexpr Micros kSecondMicros = 1'000'000;
  static const std::string lost = Sjis(" 回線が切れました。巡回を続けるため ");
  static const std::string redial = Sjis(" 秒後に呼び直します (");
  Clock& clock = *program.machine.clock;
  const Micros end = clock.Now() + seconds * kSecondMicros;
  const std::string count = std::to_string(call) + " / " + std::to_string(calls) + ") ";
  for (Micros now = clock.Now(); now < end; now = clock.Now()) {
    const Micros left = (end - now + kSecondMicros - 1) / kSecondMicros;
    std::string text = lost;
    text += std::to_string(left);
    text += redial;
    text += count;
    ShowHelpLine(program.machine.screen, text);
    const WaitEnd pause =
        WaitHost(program, {.deadline = end - (left - 1) * kSecondMicros, .silenceLimit = kForever});
    if (pause != WaitEnd::kDeadline) {
      ShowHelpLine(program.machine.screen, "");
      return false;
    }
  }
  ShowHelpLine(program.machine.screen, "");
  return true;
}

}  // namespace rumo
