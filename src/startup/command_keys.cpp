/*
 * Turns a function key into the command behind it. Most keys hand over directly to a screen or
 * dialogue, while F7 and F10 first look at whether the carrier is present and take a different way
 * for each case. The commands share the program's state: the abort flag is cleared ahead of those
 * from F7 on, and the wish to quit is left in the run state for the caller to act on.
 */
#include "startup/command_keys.h"

#include <cstdlib>
#include <string>

#include "line/check_modem.h"
#include "line/logout.h"
#include "patrol/run/online_run_menu.h"
#include "patrol/run/run_menu.h"
#include "platform/keys/stop_key.h"
#include "platform/machine/keyboard.h"
#include "platform/utilities/sjis_text.h"
#include "settings/settings_menu.h"
#include "startup/dos_shell.h"
#include "startup/edit_pad.h"
#include "startup/external_commands.h"
#include "startup/forced_hang_up.h"
#include "startup/quit_dialog.h"
#include "startup/run_tool.h"
#include "startup/send_mail_menu.h"
#include "startup/transfer_menu.h"
#include "viewer/log_viewer.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

// F7: with the line down a run needs a modem that answers and a user ID and
// password; with the line up the on-line run menu runs over it.
void StartRun(Program& program) {
  Machine& machine = program.machine;
  program.run.latestCount = 0;
  // An abort asked for during something earlier must not cut the new run short.
  gAbortRequested = false;
  FlushKeys(machine);
  if (program.call.carrierPresent) {
    OnlineRunMenu(program);
  } else if (CheckModem(machine)) {
    // Static, so the text is converted once, on the first run started with the line down.
    static const std::string noId = Sjis(" ID を設定してください ");
    static const std::string noPassword = Sjis(" Password を設定してください ");
    const ConfigRecord& config = program.config.config;
    // Two separate tests, so a user who has set neither sees both messages, one after the other;
    // the run menu opens when neither was needed.
    if (config.userId[0].Empty()) MessageBox(machine, noId, kRed);
    if (config.password[0].Empty()) MessageBox(machine, noPassword, kRed);
    if (!config.userId[0].Empty() && !config.password[0].Empty()) RunMenu(program);
  }
  FlushKeys(machine);
}

}  // namespace

void CommandKeys(Program& program, Key key) {
  Machine& machine = program.machine;
  const ConfigRecord& config = program.config.config;
  if (key == ProgramKey::kF1) ForcedHangUp(program);
  if (key == ProgramKey::kF2) SettingsMenu(program);
  if (key == ProgramKey::kF3) ExternalCommands(program);
  if (key == ProgramKey::kF4) {
    // The viewer does not start tools itself; it calls back with the tool and the file, and
    // RunTool does the rest.
    LogViewer(program, [&](std::string_view tool, const std::string& path) { RunTool(program, tool, path); });
  }
  if (key == ProgramKey::kF5) DosShell(program);
  if (key == ProgramKey::kF6) EditPad(program, config.padEditor.View(), config.upDir.View());
  if (key == ProgramKey::kF7) StartRun(program);
  if (key == ProgramKey::kF8) {
    gAbortRequested = false;
    TransferMenu(program, ProgramTransferTools());
  }
  if (key == ProgramKey::kF9) {
    gAbortRequested = false;
    const char* rumoDir = std::getenv("RUMO");
    // getenv gives null when the variable is not set, and a null pointer must not be turned into a
    // string, so an empty text stands in.
    SendMailMenu(program, *ProgramTransferTools().directories, rumoDir != nullptr ? rumoDir : "");
  }
  if (key == ProgramKey::kF10) {
    gAbortRequested = false;
    if (program.call.carrierPresent) {
      AskLogout(program);
    } else {
      // Stored for either answer, so declining sets the flag to false.
      program.run.quitRequested = QuitDialog(machine);
    }
  }
}

}  // namespace rumo
