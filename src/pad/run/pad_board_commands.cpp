/*
 * Carries out the two board commands of a PAD file, writing a message and reading listed ones into
 * a file. Both collect their header lines into the run's state through a callback, walk to the
 * room by service, menu item and OpenRoom, and then either hand the body to SendPosting or send
 * the read requests. PostCommand relies on currentService from earlier blocks to avoid entering
 * the same service twice, so that field must name a service only while the run is really in it.
 * DownMesCommand forgets the place first and enters anew.
 */
#include "pad/run/pad_board_commands.h"

#include <optional>
#include <string>

#include "core/scoped_route.h"
#include "dialogue/host_wait.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/secret_echo.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "pad/run/pad_block.h"
#include "pad/run/pad_log_target.h"
#include "pad/run/pad_split_path.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/message_box.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

const std::string_view kJumpLine = BlockLinePrefix(PadBlockLine::kJump);
const std::string_view kMesLine = BlockLinePrefix(PadBlockLine::kMes);
const std::string_view kTitleLine = BlockLinePrefix(PadBlockLine::kTitle);
const std::string_view kFileLine = BlockLinePrefix(PadBlockLine::kFile);
const std::string_view kNoLine = BlockLinePrefix(PadBlockLine::kNo);
constexpr std::string_view kPasswordPrompt = "PASSWORD";
// In bytes, applied to the name in the header and again to the joined path.
constexpr std::size_t kDownMesFileLength = 128;
constexpr std::size_t kRangeTestLength = 10;
constexpr int kReadGroup = 5;

// The room, then the command that opens it: "W" to write, "SC" to read.
void OpenRoom(Program& program, const PadRunState& state, std::string_view command) {
  // With rooms "3" and "5" and the command "W" the host gets "3" and then "W5"; with "3" alone it
  // gets "W3".
  if (!state.roomB.Empty()) {
    SendStep(program, RemoveBlanks(state.roomA.View()).View());
    SendStep(program, std::string(command) + RemoveBlanks(state.roomB.View()).Str());
  } else {
    SendStep(program, std::string(command) + RemoveBlanks(state.roomA.View()).Str());
  }
}

// "J" + the service, answering its password prompt with the record's
// password, until the command prompt. A service that no record of RUMO.SEV
// holds gets an empty line at its password prompt (no password goes out)
// and false comes back, so that none of the block's lines is sent there.
bool EnterJumpTarget(Program& program, std::string_view code, const std::optional<ServiceRecord>& record) {
  // Sent without awaiting a prompt, because the wait below has to catch the password prompt on the
  // way.
  static_cast<void>(SendCommand(program, "J " + RemoveBlanks(code).Str()));
  bool refused = false;
  const auto eachByte = [&](Program& p) -> std::optional<WaitEnd> {
    // The prompt can stay in currentLine while further bytes arrive; refused keeps them from
    // sending a second empty line.
    if (refused || !StartsWith(p.reception.currentLine.View(), kPasswordPrompt)) return std::nullopt;
    if (record) {
      static_cast<void>(SendSecret(p, record->servicePassword.View()));
    } else {
      refused = true;
      static_cast<void>(SendCommand(p, String255{}));
    }
    // Answering the password does not end the wait; that is left to the command prompt in
    // atPrompt.
    return std::nullopt;
  };
  const auto atPrompt = [](Program& p) -> std::optional<WaitEnd> {
    if (AtCommandPrompt(p.reception.currentLine.View())) return WaitEnd::kMatched;
    return std::nullopt;
  };
  // How the wait ended is dropped: after a stop the block's next wait returns at once, and the
  // result here tells only whether a record was lacking.
  static_cast<void>(WaitHost(program, {.afterByte = eachByte, .afterBurst = atPrompt}));
  EndSecretEcho(program);  // the service's prompt has come
  return !refused;
}

// "RB" + the pending numbers without their last comma.
void SendPending(Program& program, std::string& pending) {
  // pending must not be empty, since pop_back on an empty string is undefined; callers check that
  // something is grouped. "1,2,3," goes out as "RB1,2,3".
  pending.pop_back();
  SendStep(program, "RB" + pending);
  pending.clear();
}

}  // namespace

void PostCommand(PadRun& run, std::string_view /*line*/) {
  Program& program = run.program;
  PadRunState& state = run.state;
  // Not ForgetPlace: currentService has to survive for the comparison with jumpTarget below.
  state.menuItem.Clear();
  state.roomA.Clear();
  state.roomB.Clear();
  std::optional<ServiceRecord> record;
  const auto header = [&](std::string_view text) {
    if (text.starts_with(kJumpLine)) {
      CommaList items;
      static_cast<void>(SplitCommas(items, text.substr(kJumpLine.size())));
      state.jumpTarget = items.At(1).View();
      state.menuItem = items.At(2).View();
      // FindServiceRecord compares codes exactly, so the lookup uses upper case, while jumpTarget
      // keeps the spelling of the file for the "J" line.
      record = FindServiceRecord(program, UpperCase(items.At(1).View()).View());
    } else if (text.starts_with(kMesLine)) {
      TakeTwoItems(text.substr(kMesLine.size()), state.roomA, state.roomB);
    } else if (text.starts_with(kTitleLine)) {
      state.title = text.substr(kTitleLine.size());
    }
  };
  if (!ReadHeader(run, kTitleLine, header)) return;
  StatusRight(program.machine, state.currentService.View());
  if (state.jumpTarget != state.currentService) {
    if (!EnterJumpTarget(program, state.jumpTarget.View(), record)) {
      const std::string noPassword = Sjis(" パスワード未登録: ") + state.jumpTarget.Str() + " ";
      // The "J" has already led away from the former service, so its name must not let a later
      // block skip the entry.
      state.currentService.Clear();
      MessageBox(program.machine, noPassword, kRed);
      // The body still has to be read, or the interpreter would take its lines as commands and
      // send the plain ones to the host.
      SkipBody(run);
      return;
    }
    // Set only after the entry was not refused; a following block with the same target then starts
    // directly at the menu item.
    state.currentService = state.jumpTarget;
  }
  SendStep(program, RemoveBlanks(state.menuItem.View()).View());
  OpenRoom(program, state, "W");
  SendPosting(run, state.title);
  SendStep(program, "M");
}

void DownMesCommand(PadRun& run, std::string_view /*line*/) {
  Program& program = run.program;
  PadRunState& state = run.state;
  ForgetPlace(state);
  PadSplitPath file;
  const auto header = [&](std::string_view text) {
    if (text.starts_with(kJumpLine)) {
      TakeTwoItems(text.substr(kJumpLine.size()), state.currentService, state.menuItem);
    } else if (text.starts_with(kMesLine)) {
      TakeTwoItems(text.substr(kMesLine.size()), state.roomA, state.roomB);
    } else if (text.starts_with(kFileLine)) {
      file = SplitPadPath(text.substr(kFileLine.size()).substr(0, kDownMesFileLength));
    } else if (text.starts_with(kNoLine)) {
      state.readList = text.substr(kNoLine.size());
    }
  };
  if (!ReadHeader(run, kNoLine, header)) return;
  GoToMenuItem(run);
  OpenRoom(program, state, "SC");
  std::string path = JoinPadPath(file, program.config.config.logDir.View());
  // Cut again, as joining with the directory can make the path longer than the header's text was.
  path.resize(std::min(path.size(), kDownMesFileLength));
  // Leaves before the route is touched and before any "RB" is sent.
  if (!OpenLogTarget(program, program.logs.service, path)) return;
  {
    // The messages go to the file in the place of the ServiceLog, not to the global log.
    CaptureRoute& route = program.reception.route;
    // Lives only in this inner scope, so the changed route is given up before CloseLogTarget
    // closes the file it leads to.
    const ScopedRoute intoFile(route);
    route.service = true;
    route.global = false;
    CommaList items;
    const int count = SplitCommas(items, state.readList.View());
    SendReadRequests(program, items, count);
  }
  CloseLogTarget(program, program.logs.service);
}

void SendReadRequests(Program& program, const CommaList& list, int count) {
  std::string pending;
  int grouped = 0;
  // Items count from 1, and a count of 0 sends nothing. The list "1,2,3-5,6" gives "RB1,2",
  // "RB3-5" and "RB6".
  for (int n = 1; n <= count; ++n) {
    const std::string_view item = list.At(n).View();
    if (item.substr(0, kRangeTestLength).find('-') != std::string_view::npos) {
      // The waiting numbers go first, which keeps the requests in list order.
      if (grouped > 0) SendPending(program, pending);
      grouped = 0;
      SendStep(program, "RB" + std::string(item));
      continue;
    }
    // Checked before the item is added, so a full group waits for a sixth number, a range or the
    // end: 1 to 6 give "RB1,2,3,4,5" and "RB6".
    if (grouped == kReadGroup) {
      SendPending(program, pending);
      grouped = 0;
    }
    ++grouped;
    pending += std::string(item) + ",";
  }
  if (grouped > 0) SendPending(program, pending);
}

}  // namespace rumo
