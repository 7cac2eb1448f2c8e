// The directory rows as a table of label and ConfigRecord field.
#include "settings/directory_settings.h"

#include <array>
#include <string>

#include "config/config_state.h"
#include "config/working_directories.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/file_tests.h"
#include "platform/utilities/normal_path.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/char_bounds.h"
#include "widgets/line_edit.h"
#include "widgets/menu_loop.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

// The working directories, then the Addin PAD directory, which need not be
// writable at start-up.
constexpr std::array<WorkingDirectory, 6> kRows = {{
    kWorkingDirectories[0],
    kWorkingDirectories[1],
    kWorkingDirectories[2],
    kWorkingDirectories[3],
    kWorkingDirectories[4],
    {"Addin PAD  ", &ConfigRecord::addinPadDir},
}};

constexpr int kFirstRow = 10;
// The "Addin PAD  " label takes 11 bytes and the colon one, so 19 bytes of path fill the 31
// columns of the menu bar.
constexpr int kShownBytes = 19;

void DrawRows(Screen& screen, const ConfigRecord& config) {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const std::string_view dir = (config.*kRows[i].field).View();
    // Cutting at a character's start keeps a double-byte character that straddles the limit from
    // being shown by half; PadRight then fills the gap, which also wipes what a longer path left
    // there.
    const std::string_view shown = dir.substr(0, CharStart(dir, kShownBytes));
    WriteText(screen, 2, kFirstRow + static_cast<int>(i),
              Sjis(kRows[i].label) + ":" + PadRight(shown, kShownBytes).Str(), kWhite);
  }
}

void EditRow(Machine& machine, ConfigState& state, const WorkingDirectory& row) {
  // A reference into state.config, so the assignment below changes the very record that
  // WriteConfigRecord saves.
  ShortString<80>& field = state.config.*row.field;
  // The final separator is added before the checks, so the length test, the write test and the
  // comparison all see the path exactly as it would be stored.
  const std::string dir = AddBackslash(NormalPath(BoxedLineEdit(machine, 1, 17, 77, field.View()).View()));
  // A longer path cut to the field would name another directory.
  if (dir.size() > ShortString<80>::kCapacity || !DirWritable(dir)) {
    MessageBox(machine, Sjis("ディレクトリ設定が出来ません"), kRed);
    return;
  }
  // An unchanged path costs no write of the file. The test comes after the write test, so
  // confirming an old directory that is no longer writable still brings the message.
  if (field.View() == dir) return;
  field = dir;
  WriteConfigRecord(state);
}

}  // namespace

void DirectorySettings(Machine& machine, ConfigState& state) {
  Screen& screen = machine.screen;
  DrawFrame(screen, 1, 9, 7, 33, kFrameColour);
  const auto draw = [&](const PagedCursor&) { DrawRows(screen, state.config); };
  const auto choose = [&](const PagedCursor& cursor) {
    // The menu row is the index into kRows, whose order therefore decides both what is shown and
    // which field is edited.
    EditRow(machine, state, kRows[static_cast<std::size_t>(cursor.row)]);
    return MenuAnswer::kStay;
  };
  PagedCursor cursor;
  MenuLoop(
      machine,
      {.x = 2, .y = kFirstRow, .barWidth = 31, .rows = static_cast<int>(kRows.size()), .markChoice = true},
      cursor, {.draw = draw, .choose = choose});
  DrawFrame(screen, 1, 9, 7, 33, kEraseColour);
}

}  // namespace rumo
