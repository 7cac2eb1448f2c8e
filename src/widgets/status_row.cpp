#include "widgets/status_row.h"

#include <string>

#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"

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

constexpr int kScrollBackX = 51;
constexpr int kScrollBackWidth = 19;

}  // namespace

void ShowTitle(Machine& machine) {
  UnderlineBar(machine.screen, 0, 0, 79, kWhite);
  WriteText(machine.screen, 0, 0, Banner(), kWhite);
}

void StatusLeft(Machine& machine, std::string_view sjis) {
  WriteText(machine.screen, 0, 0, PadRight(sjis, 29).View(), kWhite);
}

void StatusRight(Machine& machine, std::string_view sjis) {
  WriteText(machine.screen, 31, 0, PadRight(sjis, 19).View(), kWhite);
}

void ShowScrollBackPosition(Machine& machine, int linesBack) {
  ShowScrollBackNote(machine, Sjis("履歴 ") + std::to_string(linesBack) + Sjis("行前 /検索"));
}

void ShowScrollBackNote(Machine& machine, std::string_view sjis) {
  WriteText(machine.screen, kScrollBackX, 0, PadRight(sjis, kScrollBackWidth).View(), kWhite);
  ReverseBar(machine.screen, kScrollBackX, 0, kScrollBackWidth - 1, kWhite);
}

void ClearScrollBackStatus(Machine& machine) {
  WriteText(machine.screen, kScrollBackX, 0, std::string(kScrollBackWidth, ' '), kWhite);
  UnderlineBar(machine.screen, kScrollBackX, 0, kScrollBackWidth - 1, kWhite);
}

}  // namespace rumo
