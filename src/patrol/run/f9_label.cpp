/*
 * Writes one of four fixed labels over F9's place on the key row, each caller choosing only the
 * text and the colour.
 */
#include "patrol/run/f9_label.h"

#include <string>
#include <string_view>

#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

constexpr int kLabelX = 63;   // F9's label on the key row
// The bar's length is one less than its cells: a label is two blanks and two double-width
// characters, six cells.
constexpr int kLabelBar = 5;  // cells 63..68

void ShowLabel(Machine& machine, std::string_view label, int colour) {
  Screen& screen = machine.screen;
  const int row = ScrollBottom(screen) + 1;
  // The text goes first; the bar then gives its cells their final colour.
  WriteText(screen, kLabelX, row, label, kWhite);
  ReverseBar(screen, kLabelX, row, kLabelBar, colour);
}

}  // namespace

void ShowLogoutChoice(Machine& machine, bool logoutAfterPatrol) {
  static const std::string hangUp = Sjis(" 切断 ");
  static const std::string stay = Sjis(" 継続 ");
  ShowLabel(machine, logoutAfterPatrol ? hangUp : stay, kLabelColour);
}

void ShowAutoRun(Machine& machine) {
  static const std::string autoRun = " AUTO ";
  ShowLabel(machine, autoRun, kLabelColour);
}

void ShowF9Idle(Machine& machine) {
  static const std::string idle = Sjis(" 支援 ");
  ShowLabel(machine, idle, kWhite);
}

}  // namespace rumo
