// The checker's window and error boxes around CheckPadLines.
#include "pad/script/check_pad.h"

#include <string>

#include "core/program.h"
#include "pad/script/pad_checker.h"
#include "pad/script/pad_file.h"
#include "platform/machine/key_wait.h"
#include "platform/machine/pump.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/file_tests.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

// The counts take rows 2 to 7, one for each of the six labels, which leaves rows 8 and 9 for the
// line number and the state; the error box starts below them at row 11.
constexpr int kWindowX = 40;
constexpr int kTextX = 41;
constexpr int kLineRow = 8;
constexpr int kStateRow = 9;
constexpr int kErrorY = 11;
constexpr std::uint32_t kShowTicks = 150;

constexpr std::array<std::string_view, kPadCounts> kCountLabels = {
    "TMAIL   :", "BMAIL   :", "POST    :", "ETC...  :", "UPLOAD  :", "DOWNLOAD:"};

void ShowCounts(Screen& screen, const PadCheckCounts& counts) {
  for (std::size_t i = 0; i < kPadCounts; ++i) {
    WriteText(screen, kTextX, 2 + static_cast<int>(i),
              std::string(kCountLabels[i]) + std::to_string(counts.values[i]), kWhite);
  }
}

// True when a key waits before `ticks` have passed.
bool KeyWithin(Machine& machine, std::uint32_t ticks) {
  // The deadline is fixed once, so when Pump returns early the next round waits only for what is
  // left of the time. The key is not read here and stays waiting for the next reader.
  const Micros deadline = machine.clock->Now() + static_cast<Micros>(ticks) * kMicrosPerTick;
  while (!KeyWaiting(machine)) {
    const Micros now = machine.clock->Now();
    if (now >= deadline) return false;
    Pump(machine, deadline - now);
  }
  return true;
}

// One object serves a whole check, so a "Q" given at one box holds for the later ones and is
// forgotten with the next check.
struct ErrorBoxes {
  Program& program;
  bool noPause = false;
  bool quietErrors = false;

  void Show(std::string_view message, std::uint32_t lineNumber, const PadCheckCounts& counts) {
    Machine& machine = program.machine;
    // Drawn before the screen is saved; otherwise closing the box would bring the older counts
    // back.
    ShowCounts(machine.screen, counts);
    const SavedScreenGuard saved(machine.screen);
    DrawFrame(machine.screen, kWindowX, kErrorY, 3, 20, kRed);
    WriteText(machine.screen, kTextX, kErrorY + 1, message, kWhite);
    WriteText(machine.screen, kTextX, kErrorY + 2, "Error Line:" + std::to_string(lineNumber), kWhite);
    // With quietErrors set the box is drawn and taken away at once. With noPause it goes after 150
    // ticks unless a key comes, and that key is then read below like any other, so "Q" works there
    // too.
    if (quietErrors || (noPause && !KeyWithin(machine, kShowTicks))) return;
    const std::uint8_t key = ReadKey(machine).byte;
    quietErrors = key == 'Q' || key == 'q';
  }
};

}  // namespace

bool CheckPad(Program& program, std::string_view dir, bool noPause) {
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  bool ok = false;
  {
    const SavedScreenGuard saved(screen);
    DrawFrame(screen, kWindowX, 1, 9, 20, kFrameColour);
    const PadCheckCounts none;
    ShowCounts(screen, none);
    WriteText(screen, kTextX, kLineRow, "Line    :0", kWhite);
    WriteText(screen, kTextX, kStateRow, "PAD file:Cheking", kWhite);
    // When the file cannot be opened, ok stays false and the window goes straight on to its final
    // state, with no error box.
    if (std::optional<PadFile> file = PadFile::Open(std::string(dir) + "PAD")) {
      auto read = [&](std::span<std::uint8_t> room) { return file->Read(room); };
      PadLineReader lines(read);
      ErrorBoxes boxes{program, noPause};
      auto exists = [](std::string_view path) { return FileExists(path); };
      auto lineRead = [&](std::uint32_t n, const PadCheckCounts& counts) {
        ShowCounts(screen, counts);
        WriteText(screen, kTextX, kLineRow, "Line    :" + std::to_string(n), kWhite);
      };
      auto error = [&](std::string_view message, std::uint32_t n, const PadCheckCounts& counts) {
        boxes.Show(message, n, counts);
      };
      // The checker is given the file test, the progress display and the error box as callbacks.
      // They refer to locals of this block, so they must not be kept beyond the call.
      const PadCheckResult result = CheckPadLines(lines, dir, {exists, lineRead, error});
      ShowCounts(screen, result.counts);
      ok = result.ok;
    }
    // The three blanks behind "Done" make it as long as the 7 bytes of "Cheking", so nothing of
    // the old word remains.
    WriteText(screen, kTextX, kStateRow, "PAD file:Done   ", kWhite);
    if (!noPause) (void)KeyWithin(machine, kShowTicks);
  }
  return ok;
}

}  // namespace rumo
