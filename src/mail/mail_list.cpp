// The list is read until the host's header count is reached; a host that
// shows no header, or prompts without listing anything more, ends the
// reading instead of being asked for more forever.
#include "mail/mail_list.h"

#include <optional>
#include <string>

#include "dialogue/host_texts.h"
#include "dialogue/host_wait.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "mail/mail_lines.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

// The whole list, however slow the line, comes well within this.
constexpr Micros kListLimit = 10LL * 60 * 1'000'000;

// One completed list line into the list. An entry counts only in its place:
// the one after the last listed.
void NoteListLine(MailList& list, std::string_view last, bool stopAtRead) {
  if (const std::optional<std::uint16_t> count = ArrivalCount(last)) list.total = *count;
  if (StartsWith(last, HostText().commandError)) list.error = true;
  const ArrivalEntry entry = ReadArrivalEntry(last);
  if (!entry.number || *entry.number == 0) {
    // "***" on a line of its own belongs to the entry before it.
    if (entry.binary && !list.mails.empty() && list.lastListed == list.mails.size())
      list.mails.back().identity.binary = true;
    return;
  }
  list.lastListed = *entry.number;
  if (list.lastListed > kMaxListed || list.lastListed != list.mails.size() + 1) return;
  const bool unread = entry.mark == ListMark::kUnread || entry.mark == ListMark::kForwarded;
  list.mails.push_back({.number = list.lastListed, .unread = unread, .identity = entry.identity});
  if (stopAtRead && entry.mark == ListMark::kRead) list.stopped = true;
}

}  // namespace

WaitEnd ReadMailList(Program& program, bool stopAtRead, MailList& list) {
  list = MailList();
  const Micros deadline = program.machine.clock->Now() + kListLimit;
  bool progress = true;  // something was listed since the last empty line
  for (;;) {
    bool morePlease = false;
    const auto atListLine = [&](Program& p) -> std::optional<WaitEnd> {
      if (AtCommandPrompt(p.reception.currentLine.View()) && list.lastListed != list.total && !list.stopped) {
        morePlease = true;
        return WaitEnd::kMatched;
      }
      const std::string_view last = p.reception.lastLine.View();
      if (last.empty()) return std::nullopt;
      const std::uint16_t before = list.lastListed;
      const std::uint16_t totalBefore = list.total;
      NoteListLine(list, last, stopAtRead);
      if (list.lastListed != before || list.total != totalBefore) progress = true;
      if (list.lastListed == list.total || list.error || list.stopped) return WaitEnd::kMatched;
      return std::nullopt;
    };
    const WaitEnd end = WaitHost(
        program,
        {.capture = CaptureRule::kMail, .afterByte = atListLine, .answerPaging = true, .deadline = deadline});
    if (end != WaitEnd::kMatched) return end;
    if (!morePlease) return WaitPrompt(program);
    if (!progress) return WaitEnd::kDeadline;
    progress = false;
    const WaitEnd more = SendCommand(program, "");
    if (more != WaitEnd::kMatched) return more;
  }
}

}  // namespace rumo
