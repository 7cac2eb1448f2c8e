#include "widgets/status_row.h"

#include <string>

#include "platform/pump.h"
#include "platform/screen_draw.h"
#include "platform/sjis_text.h"
#include "platform/string_match.h"
#include "platform/timer.h"

namespace rumo {
namespace {

const std::string& Banner() {
  static const std::string banner = [] {
    std::string text = Sjis("  RUMO  Auto-pilot communications for PC-VAN          Ver 0.31β");
    text.resize(79, ' ');
    return text;
  }();
  return banner;
}

}  // namespace

void ShowTitle(Machine& machine, bool slide) {
  UnderlineBar(machine.screen, 0, 0, 79, kWhite);
  const std::string& banner = Banner();
  if (!slide) {
    WriteText(machine.screen, 0, 0, banner, kWhite);
    return;
  }
  // One step a tick, so that the slide can be seen on a fast machine too.
  const std::size_t n = banner.size();
  for (std::size_t k = 1; k <= n; ++k) {
    WriteText(machine.screen, 0, 0, std::string(n - k, ' ') + banner.substr(0, k), kWhite);
    Delay(machine, 1);
  }
}

void StatusLeft(Machine& machine, std::string_view sjis) {
  WriteText(machine.screen, 0, 0, PadRight(sjis, 29).View(), kWhite);
}

void StatusRight(Machine& machine, std::string_view sjis) {
  WriteText(machine.screen, 31, 0, PadRight(sjis, 19).View(), kWhite);
}

}  // namespace rumo
