#include "startup/command_keys.h"

#include "platform/stop_key.h"
#include "startup/dos_shell.h"
#include "startup/edit_pad.h"
#include "startup/external_commands.h"
#include "startup/forced_hang_up.h"
#include "startup/quit_dialog.h"

namespace rumo {

// F2 (settings), F4 (log viewer), F7 (run menus), F8 (transfer menu) and F9
// (mail writing) start nothing until their screens exist. With the line up
// F10 is the logout question, which comes with the logout.
void CommandKeys(Program& program) {
  Machine& machine = program.machine;
  const KeyFlags pressed = machine.keyboard.flags;
  ClearKeyFlags(machine);
  const ConfigRecord& config = program.config.config;
  if (pressed.f1) ForcedHangUp(machine);
  if (pressed.f3) ExternalCommands(program);
  if (pressed.f5) DosShell(program);
  if (pressed.f6) EditPad(program, config.padEditor.View(), config.upDir.View());
  if (pressed.f10) {
    gAbortRequested = false;
    if (!program.call.carrierPresent) program.run.quitRequested = QuitDialog(machine);
  }
}

}  // namespace rumo
