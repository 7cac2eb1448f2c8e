// The line is down meanwhile, so the pause ends only by its deadline or a STOP.
#include "patrol/run/resume_pause.h"

#include <string>

#include "dialogue/count_down.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/menu_text.h"

namespace rumo {

bool WaitToResume(Program& program, std::uint16_t seconds, int call, int calls) {
  static const std::string lost = Sjis(" 回線が切れました。巡回を続けるため ");
  static const std::string redial = Sjis(" 秒後に呼び直します (");
  const std::string count = std::to_string(call) + " / " + std::to_string(calls) + ") ";
  const WaitEnd end = CountDown(program, seconds, [&](std::int64_t left) {
    std::string text = lost;
    text += std::to_string(left);
    text += redial;
    text += count;
    ShowHelpLine(program.machine.screen, text);
  });
  ShowHelpLine(program.machine.screen, "");
  return end == WaitEnd::kDeadline;
}

}  // namespace rumo
