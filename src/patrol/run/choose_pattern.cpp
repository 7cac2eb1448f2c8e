/*
 * Lets the user pick a stored pattern by name from a paged list. All names are read from the
 * record file before anything is drawn, so turning a page needs no further reading. The loop then
 * draws the current page, waits for a key, and either returns or lets the key move row and page.
 */
#include "patrol/run/choose_pattern.h"

#include <array>
#include <string>

#include "config/apt_record.h"
#include "config/record_file.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/menu_cursor.h"
#include "widgets/menu_text.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr int kPageRows = 10;
// 20 patterns give 2 pages; the division drops a remainder, so a count that is no multiple of ten
// would leave its last patterns unreachable.
constexpr int kPages = kRunPatterns / kPageRows;
constexpr int kNamesX = 30;
constexpr int kNamesY = 7;
constexpr std::size_t kNameWidth = 20;

std::array<std::string, kRunPatterns> PatternNames(const Program& program) {
  std::array<std::string, kRunPatterns> names;
  RecordFile file = OpenRecordFile(program.config.files.apt, RecordFile::Access::kRead);
  for (std::size_t n = 0; n < names.size(); ++n) {
    names[n] = file.ReadRecord<AptRecord>(n).name.Str();
    // The fixed width makes a short name overwrite all of a longer one left by the page before.
    names[n].resize(kNameWidth, ' ');
  }
  file.Close();
  return names;
}

}  // namespace

int ChoosePattern(Program& program) {
  static const std::string help = Sjis("↑↓で選択  ←→でページ切り替え  Return 決定  ESC キャンセル");
  Machine& machine = program.machine;
  Screen& screen = machine.screen;
  const std::array<std::string, kRunPatterns> names = PatternNames(program);
  const SavedScreenGuard saved(screen);
  DrawFrame(screen, kNamesX - 1, kNamesY - 1, kPageRows + 1, static_cast<int>(kNameWidth) + 1, kFrameColour);
  ShowHelpLine(screen, help);
  int page = 0;
  int row = 0;
  for (;;) {
    for (int i = 0; i < kPageRows; ++i) {
      const int n = page * kPageRows + i;
      WriteText(screen, kNamesX, kNamesY + i, names[static_cast<std::size_t>(n)], kWhite);
    }
    const Key key = ReadKeyOnBar(machine, kNamesX, kNamesY + row, static_cast<int>(kNameWidth) - 1);
    // Page and row count from 0, the pattern number from 1: page 1, row 4 is 1 * 10 + 4 + 1 = 15.
    if (key.byte == kCr) return page * kPageRows + row + 1;
    if (key.byte == kEsc) return 0;
    row = StepRow(key, row, 0, kPageRows - 1);
    page = StepColumn(key, page, 0, kPages - 1);
  }
}

}  // namespace rumo
