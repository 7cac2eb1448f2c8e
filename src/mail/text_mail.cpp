// The MAIL log is written as the lines come (the capture's own writes); the
// journal is written only once the mail's text has ended, after the log's
// bytes, so that a journal that says logged never runs ahead of the log.
#include "mail/text_mail.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/rts_hold.h"
#include "core/scoped_route.h"
#include "dialogue/call_logs.h"
#include "dialogue/host_texts.h"
#include "dialogue/host_wait.h"
#include "dialogue/line_capture.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/send_command.h"
#include "mail/mail_lines.h"
#include "mail/mail_plan.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

// The mail whose text is going into the MAIL log.
struct ShownMail {
  String255 numberLine;
  String255 senderLine;
  String255 titleLine;
  bool begun = false;  // its record header is in the MAIL log
  bool binary = false;
  int linesAfterHeader = 0;  // the title line is the first, a binary mail's file line the second
};

void WriteMailRecord(Program& program, const ShownMail& shown, std::string_view recipientLine) {
  std::string record = ReceivedMailHeader(ReadMailHead(shown.numberLine.View(), shown.senderLine.View()));
  record += shown.numberLine.View();
  record += "\r\n";
  record += shown.senderLine.View();
  record += recipientLine;
  const RtsHold hold(program.machine.line);
  program.logs.mail.Write(record);
}

// The shown mail's text has ended: it is logged.
void NoteWhole(Program& program, const ShownMail& shown, const MailList& list, MailJournal& journal,
               MailCounts& counts) {
  if (!shown.begun) return;
  const bool deleting = program.config.config.deleteReceivedMail != 0;
  const MailHead head = ReadMailHead(shown.numberLine.View(), shown.senderLine.View());
  const MailIdentity identity = ShownMailIdentity(shown.numberLine.View(), shown.senderLine.View(),
                                                  shown.titleLine.View(), shown.binary);
  const bool newSinceList =
      list.Complete() && std::none_of(list.mails.begin(), list.mails.end(),
                                      [&](const ListedMail& m) { return SameMail(m.identity, identity); });
  NoteMailLogged(journal, identity, head.time.View(), newSinceList, deleting);
  {
    const RtsHold hold(program.machine.line);
    program.logs.mail.Flush();
  }
  journal.Write();
  ++counts.logged;
}

}  // namespace

WaitEnd ReadTextMail(Program& program, std::string_view range, const MailList& list, MailJournal& journal,
                     MailCounts& counts) {
  ReceptionState& r = program.reception;
  StatusLeft(program.machine, Sjis("テキストメール読みだし"));
  // Each mail's text goes in from its recipient line on, under its header.
  const ScopedRoute mailLog(r.route);
  r.route.mail = false;
  OpenMailLog(program.config.config, program.logs.mail);
  ShownMail shown;
  // The next mail's header as it comes: a mail ends only where the next one's
  // header is whole, so that a body line that looks like a "#" line ends none.
  String255 numberLine;
  String255 senderLine;
  const auto atMailLine = [&](Program& p) -> std::optional<WaitEnd> {
    const std::string_view last = p.reception.lastLine.View();
    if (CarriesMailNumber(last)) numberLine = last;
    if (StartsWith(last, HostText().senderLine)) senderLine = last;
    if (StartsWith(last, HostText().recipientLine)) {
      NoteWhole(p, shown, list, journal, counts);
      shown = ShownMail();
      shown.numberLine = numberLine;
      shown.senderLine = senderLine;
      shown.begun = true;
      WriteMailRecord(p, shown, last);
      p.reception.route.mail = true;
    } else if (shown.begun && !last.empty()) {
      ++shown.linesAfterHeader;
      if (shown.linesAfterHeader == 1 && IsTitleLine(last)) shown.titleLine = last;
      if (shown.linesAfterHeader == 2 && IsAttachmentLine(last)) shown.binary = true;
    }
    if (AtCommandPrompt(p.reception.currentLine.View())) {
      NoteWhole(p, shown, list, journal, counts);
      return WaitEnd::kMatched;
    }
    return std::nullopt;
  };
  WaitEnd end = SendCommand(program, String255("RB" + std::string(range)));
  if (end == WaitEnd::kMatched) {
    end = WaitHost(program, {.capture = CaptureRule::kMail, .afterByte = atMailLine, .answerPaging = true});
  }
  const RtsHold hold(program.machine.line);
  program.logs.mail.Close();
  return end;
}

}  // namespace rumo
