/*
 * Posts a message to a circle or club, both through GroupPost, with a GroupDialogue holding what
 * differs between them. The header fills jumpTarget and title; if the target is not the current
 * service, EnterGroup goes through the host's menus and the password, otherwise "W" is enough.
 * SendPosting then sends title and body. A failed entry passes through EndAtOnce, whose false
 * travels back up so that nothing more of the block is sent.
 */
#include "pad/run/pad_circle_commands.h"

#include <string>

#include "dialogue/host_wait.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/secret_echo.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "pad/run/pad_block.h"
#include "platform/keys/stop_key.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

const std::string_view kJumpLine = BlockLinePrefix(PadBlockLine::kJump);
const std::string_view kTitleLine = BlockLinePrefix(PadBlockLine::kTitle);
constexpr std::string_view kPasswordPrompt = "PASSWORD:";

// Where the circle and the club differ.
struct GroupDialogue {
  std::string_view menuCommand;  // "J CIRCLE", "J CLUB"
  std::string_view menuChoice;   // the menu's entry that asks for a code
  bool extraMenuFirst;           // the extra menu is left with "?" (club) or entered with "1"
};

constexpr GroupDialogue kCircleDialogue{"J CIRCLE", "2", false};
constexpr GroupDialogue kClubDialogue{"J CLUB", "4", true};

// The run ends here: the stop taken away, nothing more done.
bool EndAtOnce(PadRun& run) {
  ClearStop(run.program);
  // InterpretPad looks at this flag before the stop flag and returns false at once, so clearing
  // the stop does not let the run go on.
  run.state.endedAtOnce = true;
  return false;
}

// Enters the group jumpTarget names; false when the run ends at once.
bool EnterGroup(PadRun& run, const GroupDialogue& group) {
  static const std::string extraMenuLine = Sjis("　２．主");
  static const std::string wrongPassword = Sjis("パスワードが間違っています");
  Program& program = run.program;
  PadRunState& state = run.state;
  StatusRight(program.machine, state.jumpTarget.View());
  // Set before the entry has succeeded, because the code sent and the record lookup below use it;
  // a failure ends the run, so no later block relies on it.
  state.currentService = state.jumpTarget;
  SendStep(program, group.menuCommand);
  SendStep(program, group.menuChoice);
  if (gAbortRequested) return EndAtOnce(run);
  // No prompt is awaited here, as the wait below must see the password prompt, the extra menu and
  // the error line itself.
  static_cast<void>(SendCommand(program, state.currentService));
  const std::optional<ServiceRecord> record = FindServiceRecord(program, state.currentService.View());
  bool extraMenu = false;
  const auto eachByte = [&](Program& p) -> std::optional<WaitEnd> {
    const ReceptionState& r = p.reception;
    // Remembered in a flag, since later lines replace lastLine before the wait is over.
    if (StartsWith(r.lastLine.View(), extraMenuLine)) extraMenu = true;
    if (StartsWith(r.currentLine.View(), kPasswordPrompt)) {
      static_cast<void>(SendSecret(p, PasswordFor(record)));
    }
    if (StartsWith(r.lastLine.View(), wrongPassword)) {
      // A wrong password is turned into a stop, so the single test after the wait covers both
      // cases.
      gAbortRequested = true;
      return WaitEnd::kStop;
    }
    return std::nullopt;
  };
  const auto atPrompt = [](Program& p) -> std::optional<WaitEnd> {
    if (AtCommandPrompt(p.reception.currentLine.View())) return WaitEnd::kMatched;
    return std::nullopt;
  };
  static_cast<void>(WaitHost(program, {.afterByte = eachByte, .afterBurst = atPrompt}));
  EndSecretEcho(program);  // the group's prompt has come
  if (gAbortRequested) return EndAtOnce(run);
  // With the extra menu a club gets "?", "1", "4" and a circle "1", "4"; without it a club gets
  // "1", "4" and a circle just "4".
  if (group.extraMenuFirst) {
    if (extraMenu) SendStep(program, "?");
    SendStep(program, "1");
  } else if (extraMenu) {
    SendStep(program, "1");
  }
  SendStep(program, "4");
  return true;
}

void GroupPost(PadRun& run, const GroupDialogue& group) {
  Program& program = run.program;
  PadRunState& state = run.state;
  const auto header = [&](std::string_view text) {
    if (text.starts_with(kJumpLine)) {
      state.jumpTarget = text.substr(kJumpLine.size());
    } else if (text.starts_with(kTitleLine)) {
      state.title = text.substr(kTitleLine.size());
    }
  };
  if (!ReadHeader(run, kTitleLine, header)) return;
  // A second posting to the same group skips the menus and the password.
  if (state.jumpTarget != state.currentService) {
    if (!EnterGroup(run, group)) return;
  } else {
    SendStep(program, "W");
  }
  SendPosting(run, state.title);
}

}  // namespace

void CircleCommand(PadRun& run, std::string_view /*line*/) { GroupPost(run, kCircleDialogue); }

void ClubCommand(PadRun& run, std::string_view /*line*/) { GroupPost(run, kClubDialogue); }

}  // namespace rumo
