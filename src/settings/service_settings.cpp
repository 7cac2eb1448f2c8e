// A service's rooms are named from its structure file; without one the
// rows carry their numbers only.
#include "settings/service_settings.h"

#include <optional>
#include <string>

#include "config/record_file.h"
#include "config/service_record.h"
#include "core/program.h"
#include "patrol/structure/structure_file.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "settings/board_settings_editor.h"
#include "settings/forum_settings_editor.h"
#include "settings/service_settings_list.h"
#include "widgets/menu_text.h"

namespace rumo {

// The list has closed its own handle on RUMO.SEV before this callback can run, so the callback may
// open the file twice itself: once to read the record, once to write it.
void ServiceSettings(Program& program) {
  const std::string& sevPath = program.config.files.sev;
  const auto open = [&](std::size_t n) {
    auto service = ReadRecordAt<ServiceRecord>(sevPath, n);
    // Kept alive until the editor returns, because the forum editor is given a bare pointer into
    // it, or null when no structure was loaded.
    const std::optional<ServiceStructure> structure =
        LoadStructureFile(StructureFilePath(program.config.config.wallDir.View(), service.code.View()));
    Screen& screen = program.machine.screen;
    DrawFrame(screen, 24, 1, 15, 50, kFrameColour);
    ShowHelpLine(screen, Sjis("↑↓で選択  ←→でページ切り替え  Space 変更  Return 決定  ESC キャンセル"));
    if (service.kind == kSig || service.kind == kVap || service.kind == kCug) {
      ForumSettingsEditor(program.machine, service, structure ? &*structure : nullptr);
    } else {
      BoardSettingsEditor(program.machine, service);
    }
    DrawFrame(screen, 24, 1, 15, 50, kEraseColour);
    // These ten cells lie on row 0, above the frame that starts on row 1, so erasing the frame
    // does not reach them.
    WriteText(program.machine.screen, 40, 0, std::string(10, ' '), kWhite);
    // Neither editor's outcome is looked at, so the record is written however the editor was left.
    WriteRecordAt(sevPath, n, service);
  };
  static_cast<void>(RunServiceSettingsList(program, open));
}

}  // namespace rumo
