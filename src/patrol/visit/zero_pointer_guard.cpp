// The guard's window and its countdown on delayTicks.
#include "patrol/visit/zero_pointer_guard.h"

#include <array>
#include <charconv>
#include <numeric>
#include <string>

#include "patrol/readers/reader_steps.h"
#include "platform/machine/key_wait.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/line_edit.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr int kTextX = 14;
constexpr int kFirstRow = 7;
// This and kLatestRow are the fourth and fifth of the Lines() texts, counted from kFirstRow;
// reordering that array means changing both.
constexpr int kStopRow = 10;
constexpr int kLatestRow = 11;
constexpr int kBarWidth = 47;
constexpr int kSecondsX = 60;
constexpr int kSecondsY = 9;
constexpr std::uint32_t kChoiceTicks = 2000;

const std::array<std::string, 5>& Lines() {
  static const std::array<std::string, 5> kLines = {
      Sjis("ＦＲＭポインタが０になっています、このまま巡回を"),
      Sjis("行なうと課金が危険です(笑)読み出す発言数を指定す"),
      Sjis("るか、止めるか選択して下さい。 選択残り時間     "),
      Sjis("          取り敢えずここの巡回は止める          "),
      Sjis("            最新のＸ発言から読み出す            "),
  };
  return kLines;
}

// Both bars are redrawn on each call, so the caller need not say which row was lit before.
void Highlight(Screen& screen, int row) {
  const int other = row == kStopRow ? kLatestRow : kStopRow;
  PlainBar(screen, kTextX, other, kBarWidth);
  ReverseBar(screen, kTextX, row, kBarWidth, kWhite);
}

// Decimal digits only, within 16 bits; anything else reads 0.
std::uint16_t CountOf(std::string_view text) {
  std::uint16_t n = 0;
  // The number must reach the end of the text: "100" gives 100, while "12a", an empty text and
  // "70000", which overflows 16 bits, all give 0.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  return error == std::errc() && end == text.data() + text.size() ? n : 0;
}

// The row chosen with Return, or the stop row when the time ran out or STOP came.
int ChooseRow(Machine& machine) {
  Screen& screen = machine.screen;
  TimerState& timer = machine.timer;
  int row = kStopRow;
  Highlight(screen, row);
  // The timer's counter is restarted here; a value left over from an earlier wait would shorten
  // the choice or end it at once.
  timer.delayTicks = 0;
  while (timer.delayTicks <= kChoiceTicks && !gAbortRequested) {
    // Rounded down: 2000 ticks are 20 seconds, so at tick 150 the window shows 18.
    const std::uint32_t left = (kChoiceTicks - timer.delayTicks) / kTicksPerSecond;
    WriteText(screen, kSecondsX, kSecondsY, BlankPad2(static_cast<int>(left)).View(), kWhite);
    const Key key = PollKey(machine);
    if (key.byte == kCr) return row;
    if (key == ProgramKey::kUp || key == ProgramKey::kDown) {
      row = key == ProgramKey::kUp ? kStopRow : kLatestRow;
      Highlight(screen, row);
    }
    // With no key waiting, the pump is given just the ticks up to the next full second, when the
    // number is due to change: 50 at tick 250. After a key the loop polls again at once.
    if (key == kNoKey) Pump(machine, (kTicksPerSecond - timer.delayTicks % kTicksPerSecond) * kMicrosPerTick);
  }
  // Even with the latest row lit, only Return chooses it.
  return kStopRow;
}

}  // namespace

std::uint32_t PointerSum(const ForumRecord& forum) {
  std::uint32_t sum = forum.boardPointer;
  for (const auto* table :
       {&forum.forumPointer, &forum.conferencePointer, &forum.oslPointer, &forum.libraryPointer}) {
    sum = std::accumulate(table->begin(), table->end(), sum);
  }
  return sum;
}

bool AnythingSetToRead(const ServiceRecord& service) {
  return service.boardInterval != 0 || AnyInterval(service.forumInterval) ||
         AnyInterval(service.conferenceInterval) || AnyInterval(service.oslInterval) ||
         AnyInterval(service.libraryInterval);
}

bool ZeroPointerGuard(Program& program) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  // Read before the dialog hides the cursor, and put back only after the block holding the saved
  // screen has ended.
  const int cursorX = CursorX(screen);
  const int cursorY = CursorY(screen);
  const bool cursorShown = screen.cursorVisible;
  bool latest = false;
  {
    const SavedScreenGuard saved(screen);
    HideCursor(screen);
    DrawFrame(screen, kTextX - 1, kFirstRow - 1, 6, 49, kFrameColour);
    for (std::size_t i = 0; i < Lines().size(); ++i) {
      WriteText(screen, kTextX, kFirstRow + static_cast<int>(i), Lines()[i], kWhite);
    }
    latest = ChooseRow(machine) == kLatestRow;
    // A count other than 0 also keeps ServiceVisit from asking at later services, since it asks
    // only while latestCount is 0. On a stop the old count stays.
    if (latest) program.run.latestCount = CountOf(BoxedLineEdit(machine, 13, 13, 6, "100").View());
  }
  SetCursor(screen, cursorX, cursorY);
  if (cursorShown) ShowCursor(screen);
  return latest;
}

}  // namespace rumo
