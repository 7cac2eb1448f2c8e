// A bookmark stays until the host has cleared it; a host that shows it again
// and again is read anyway after a few tries rather than asked forever.
#include "patrol/readers/room_selection.h"

#include <string>

#include "dialogue/host_texts.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "dialogue/wait_status.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

constexpr int kBookmarkTries = 3;

const std::string& NoDataLine() {
  static const std::string text = Sjis("選択されたサービスのデータは、現在登録されていません。");
  return text;
}

void Leave(Program& program) { static_cast<void>(SendAndWaitPrompt(program, "F")); }

// A conference room opened by its number, up to its command prompt or the
// "コマンド" prompt of a room without data; whether it had none.
bool OpenConferenceRoom(const RoomReading& r) {
  static_cast<void>(SendCommand(r.program, std::to_string(r.room)));
  bool noData = false;
  const auto noteNoData = [&noData](Program& p) -> std::optional<WaitEnd> {
    if (StartsWith(p.reception.lastLine.View(), NoDataLine())) noData = true;
    return std::nullopt;
  };
  const auto atPrompt = [](Program& p) -> std::optional<WaitEnd> {
    const std::string_view line = p.reception.currentLine.View();
    if (AtCommandPrompt(line) || AtCommandOnlyPrompt(line)) return WaitEnd::kMatched;
    return std::nullopt;
  };
  static_cast<void>(
      WaitHost(r.program, {.afterByte = noteNoData, .afterBurst = atPrompt, .answerPaging = true}));
  return noData;
}

}  // namespace

Selection SelectRoom(const RoomReading& r) {
  Program& program = r.program;
  if (r.level != 0) static_cast<void>(SendAndWaitPrompt(program, std::to_string(r.level)));
  for (int tries = 1;; ++tries) {
    if (r.family.selectByNumber && OpenConferenceRoom(r)) {
      StatusLeft(program.machine, "");
      LeaveRoom(r, false);
      return Selection::kEmpty;
    }
    program.dialogue.bmSeen = false;
    const std::string select = r.family.selectByNumber ? "SC" : "SC" + std::to_string(r.room);
    static_cast<void>(SendCommand(program, select));
    if (!WaitStatus(program).statusRead) {
      if (r.level != 0) Leave(program);
      gAbortRequested = true;
      return Selection::kFailed;
    }
    if (!program.dialogue.bmSeen || tries == kBookmarkTries) return Selection::kSelected;
    static_cast<void>(SendAndWaitPrompt(program, "RV"));
    Leave(program);
  }
}

void LeaveRoom(const RoomReading& r, bool readingStarted) {
  if (readingStarted && r.family.readingNeedsLeaving) Leave(r.program);
  Leave(r.program);
  if (r.level != 0) Leave(r.program);
}

}  // namespace rumo
