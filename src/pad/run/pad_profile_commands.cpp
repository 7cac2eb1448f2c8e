// Both commands leave "PROFILE" as the current service, so that a following
// "#POST" sends its "J" command. The capture route they change is guarded:
// a stop or a lost line on the way puts it back as well.
#include "pad/run/pad_profile_commands.h"

#include <string>

#include "core/rts_hold.h"
#include "core/scoped_route.h"
#include "dialogue/call_logs.h"
#include "dialogue/host_wait.h"
#include "dialogue/log_headers.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "pad/run/pad_block.h"
#include "pad/run/pad_log_target.h"
#include "pad/script/pad_command_table.h"
#include "pad/script/pad_recipients.h"
#include "platform/utilities/string_match.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

constexpr std::string_view kProfileService = "PROFILE";
const std::string_view kIdLine = BlockLinePrefix(PadBlockLine::kId);

// The common start of both commands: run state, status row and host move to the profile menu
// together, and the caller's next SendStep answers that menu.
void EnterProfiles(PadRun& run) {
  run.state.currentService = kProfileService;
  StatusRight(run.program.machine, kProfileService);
  SendStep(run.program, "J USERS");
}

}  // namespace

void ProfSetCommand(PadRun& run, std::string_view /*line*/) {
  Program& program = run.program;
  EnterProfiles(run);
  SendStep(program, "1");
  SendStep(program, "4");
  SendStep(program, "1");
  {
    CaptureRoute& route = program.reception.route;
    // The guard has to exist before route.global is changed, because it restores the route it
    // found. Its scope also covers ".." and "G", so their answers stay out of the global log too.
    const ScopedRoute notInGlobalLog(route);
    route.global = false;
    while (const std::optional<String255> text = run.NextLine()) {
      // The script's own end mark is not passed on. The one ".." behind the loop closes the text,
      // whether the block ended with "#END", with ".." or with the end of the file.
      if (text->View() == "#END" || text->View() == "..") break;
      static_cast<void>(SendCommand(program, *text));
    }
    SendStep(program, "..");
    SendStep(program, "G");
  }
  StatusRight(program.machine, "");
}

void ProfCommand(PadRun& run, std::string_view /*line*/) {
  Program& program = run.program;
  PadRecipients ids;
  // The whole block is read before the host is asked anything, and lines without the ID prefix are
  // passed over.
  while (const std::optional<String255> text = run.NextLine()) {
    if (text->View() == "#END") break;
    if (text->View().starts_with(kIdLine)) ids.Add(text->View().substr(kIdLine.size()));
  }
  EnterProfiles(run);
  SendStep(program, "2");
  {
    const RtsHold held(program.machine.line);
    OpenProfLog(program.config.config, program.logs.prof);
  }
  {
    CaptureRoute& route = program.reception.route;
    const ScopedRoute intoProfLog(route);
    route.global = false;
    route.profile = false;
    for (const ShortString<80>& asked : ids.Ids()) {
      // Tested before each header, so that no header is written for an ID that can no longer be
      // asked for.
      if (LineGoneOrStopped(program)) break;
      const String255 id = UpperCase(asked.View());
      WriteProfHeader(program, id.View());
      // Switched on only after the first header is written, so the host's lines cannot come before
      // it. It then stays on for the remaining IDs.
      route.profile = true;
      SendStep(program, "RB" + id.Str());
    }
  }
  // The guard's scope has ended, so the route is back as it was before the log is closed.
  CloseLogTarget(program, program.logs.prof);
  StatusRight(program.machine, "");
  SendStep(program, "M");
}

}  // namespace rumo
