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
  gAbortRequested = false;
  FlushKeys(machine);
  if (program.call.carrierPresent) {
    OnlineRunMenu(program);
  } else if (CheckModem(machine)) {
    static const std::string noId = Sjis(" ID を設定してください ");
    static const std::string noPassword = Sjis(" Password を設定してください ");
    const ConfigRecord& config = program.config.config;
    if (config.userId[0].Empty()) MessageBox(machine, noId, kRed);
    if (config.password[0].Empty()) MessageBox(machine, noPassword, kRed);
    if (!config.userId[0].Empty() && !config.password[0].Empty()) RunMenu(program);
  }
  FlushKeys(machine);
}

}  // namespace

void CommandKeys(Program& program) {
  Machine& machine = program.machine;
  const KeyFlags pressed = machine.keyboard.flags;
  ClearKeyFlags(machine);
  const ConfigRecord& config = program.config.config;
  if (pressed.f1) ForcedHangUp(program);
  if (pressed.f2) SettingsMenu(program);
  if (pressed.f3) ExternalCommands(program);
  if (pressed.f4) {
    LogViewer(program, [&](std::string_view tool, const std::string& path) { RunTool(program, tool, path); });
  }
  if (pressed.f5) DosShell(program);
  if (pressed.f6) EditPad(program, config.padEditor.View(), config.upDir.View());
  if (pressed.f7) StartRun(program);
  if (pressed.f8) {
    gAbortRequested = false;
    TransferMenu(program, ProgramTransferTools());
  }
  if (pressed.f9) {
    gAbortRequested = false;
    const char* rumoDir = std::getenv("RUMO");
    SendMailMenu(program, *ProgramTransferTools().directories, rumoDir != nullptr ? rumoDir : "");
  }
  if (pressed.f10) {
    gAbortRequested = false;
    if (program.call.carrierPresent) {
      AskLogout(program);
    } else {
      program.run.quitRequested = QuitDialog(machine);
    }
  }
}

}  // namespace rumo
