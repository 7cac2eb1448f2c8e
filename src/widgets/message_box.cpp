/*
 * Draws small framed texts over the screen and holds them for a set time, until a key, or until a
 * yes or no. A SavedScreenGuard made before the first drawing puts the screen back on each way
 * out, the early return in NoticeRows included. Notices and questions flush the keyboard first, so
 * that a key typed earlier neither closes nor answers them; a plain message box does not flush.
 */
#include "widgets/message_box.h"

#include <algorithm>

#include "platform/machine/key_wait.h"
#include "platform/machine/machine.h"
#include "platform/machine/timer.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr int kMessageTicks = 150;
constexpr int kQuestionX = 27;
// The widest texts whose frame still ends in column 79.
constexpr std::size_t kMaxMessage = kScreenColumns - 2;

constexpr bool IsYes(std::uint8_t key) { return key == 'Y' || key == 'y' || key == kCr; }
constexpr bool IsNo(std::uint8_t key) { return key == 'N' || key == 'n' || key == ' ' || key == kEsc; }

// How often a notice looks whether the keyboard's input has ended.
constexpr Micros kNoticeKeyCheck = 100'000;

// The frame and its rows, with the bell.
void DrawRows(Machine& machine, std::span<const std::string_view> rows, int colour) {
  int widest = 0;
  for (const std::string_view row : rows) {
    widest = std::max(widest, static_cast<int>(std::min(row.size(), kMaxMessage)));
  }
  Screen& screen = machine.screen;
  // The frame starts one cell left of the widest text and ends one cell right of it: 10 bytes give
  // a frame over columns 34..45 with the text in 35..44.
  DrawFrame(screen, (kScreenColumns - widest) / 2 - 1, 11, static_cast<int>(rows.size()) + 1, widest + 1,
            colour);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view text = rows[i].substr(0, kMaxMessage);
    WriteText(screen, (kScreenColumns - static_cast<int>(text.size())) / 2, 12 + static_cast<int>(i), text,
              kWhite);
  }
  machine.console.Put(kBel);
}

// Whether a key can still come: a keyboard whose input has not ended.
bool KeysCanCome(const Machine& machine) {
  const KeySource* keys = machine.keys;
  return keys != nullptr && (keys->Fd() >= 0 || keys->NextArrival() != kForever);
}

}  // namespace

void MessageBox(Machine& machine, std::string_view text, int colour) {
  MessageBoxRows(machine, std::span(&text, 1), colour, kMessageTicks);
}

void MessageBoxRows(Machine& machine, std::span<const std::string_view> rows, int colour, int ticks) {
  const SavedScreenGuard saved(machine.screen);
  DrawRows(machine, rows, colour);
  Delay(machine, static_cast<std::uint16_t>(ticks));
}

void NoticeRows(Machine& machine, std::span<const std::string_view> rows, int colour, Micros limit) {
  FlushKeys(machine);
  const SavedScreenGuard saved(machine.screen);
  DrawRows(machine, rows, colour);
  const Micros start = machine.clock->Now();
  // Comparing with what is left before kForever keeps start + limit from overflowing; a limit of
  // kForever means no deadline.
  const Micros deadline = limit >= kForever - start ? kForever : start + limit;
  while (!KeyWaiting(machine) && KeysCanCome(machine)) {
    const Micros now = machine.clock->Now();
    if (now >= deadline) return;
    Pump(machine, std::min(deadline - now, kNoticeKeyCheck));
  }
  // Takes the key that closed the notice, so that the menu beneath does not act on it.
  static_cast<void>(PollKey(machine));
}

bool AskYesNo(Machine& machine, std::string_view text) { return AskYesNoAt(machine, kQuestionX, text); }

bool AskYesNoAt(Machine& machine, int x, std::string_view text) {
  // The frame's right edge must stay within column 79: from column 27 the text keeps 51 bytes and
  // the frame ends at 27 + 52. x may be at most 78, or the count turns negative.
  text = text.substr(0, static_cast<std::size_t>(kScreenColumns - x - 2));
  const int n = static_cast<int>(text.size());
  Screen& screen = machine.screen;
  FlushKeys(machine);
  const SavedScreenGuard saved(screen);
  DrawFrame(screen, x, 10, 2, n + 1, kFrameColour);
  WriteText(screen, x + 1, 11, text, kWhite);
  std::uint8_t key = 0;
  do {
    key = ReadKey(machine).byte;
  } while (!IsYes(key) && !IsNo(key));
  return IsYes(key);
}

}  // namespace rumo
