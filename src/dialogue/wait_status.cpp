// The status wait looks at every byte: the numbers come from lastLine
// right after its CR, the bookmark mark from currentLine while it grows.
#include "dialogue/wait_status.h"

#include "dialogue/host_texts.h"
#include "dialogue/line_loss.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/status_line.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

constexpr std::string_view kBookmark = "<BM>";
// The mark stands in bytes 19 to 22, counted from 1.
constexpr std::size_t kBookmarkColumn = 18;

bool IsStatusError(std::string_view line) {
  const HostTexts& host = HostText();
  return StartsWith(line, host.noMessage) || StartsWith(line, host.noData) ||
         StartsWith(line, host.commandErrorLong);
}

// What the wait has seen so far.
struct StatusNotes {
  bool result = false;
  std::uint16_t lastMessage = 0;    // of the last line that can head a message
  std::uint16_t beforeMessage = 0;  // of the one before it
};

void NoteStatusByte(Program& program, StatusNotes& notes) {
  const ReceptionState& r = program.reception;
  DialogueState& d = program.dialogue;
  const std::string_view current = r.currentLine.View();
  if (current.size() >= kBookmarkColumn + kBookmark.size() &&
      current.substr(kBookmarkColumn, kBookmark.size()) == kBookmark) {
    d.bmSeen = true;
  }
  // A line completed after the line was lost is not the host's.
  if (AfterLineLoss(program)) return;
  const std::string_view last = r.lastLine.View();
  if (IsStatusError(last)) notes.result = false;
  if (StartsWith(last, "#")) {
    const StatusNumbers status = ReadStatusLine(last);
    if (status.slashSeen) {
      notes.result = true;
      d.firstNumber = status.first;
      d.lastNumber = status.last;
    }
    if (HeadsAMessage(status)) {
      notes.beforeMessage = notes.lastMessage;
      notes.lastMessage = static_cast<std::uint16_t>(status.first);
    }
  }
}

}  // namespace

StatusWait WaitStatus(Program& program) {
  StatusNotes notes;
  const auto noteStatus = [&notes](Program& p) -> std::optional<WaitEnd> {
    NoteStatusByte(p, notes);
    return std::nullopt;
  };
  const auto atPrompt = [](Program& p) -> std::optional<WaitEnd> {
    if (AtCommandPrompt(p.reception.currentLine.View())) return WaitEnd::kMatched;
    return std::nullopt;
  };
  // A listing longer than the host's page stops at its paging prompt: answered as
  // WaitPrompt answers it, or the reader would wait until the host fell silent.
  const WaitEnd end =
      WaitHost(program, {.afterByte = noteStatus, .afterBurst = atPrompt, .answerPaging = true});
  // A line lost with the prompt in currentLine had let the whole answer in.
  const bool answerWhole =
      end == WaitEnd::kMatched || (LineGone(end) && program.reception.textLogs.lostAtPrompt);
  return {notes.result, end, answerWhole ? notes.lastMessage : notes.beforeMessage};
}

}  // namespace rumo
