// The list is read until the host's header count is reached; a host that
// shows no header, or prompts without listing anything more, ends the
// reading (nothing is read then) instead of being asked for more forever.
#include "mail/read_mail.h"

#include <array>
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
#include "dialogue/wait_prompt.h"
#include "mail/mail_lines.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "programs/quick_van_choice.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

// The list's marks are kept for this many entries; later ones are neither
// read nor deleted.
constexpr std::uint16_t kMaxListed = 300;
// The whole list, however slow the line, comes well within this.
constexpr Micros kListLimit = 10LL * 60 * 1'000'000;

struct MailList {
  std::uint16_t total = 9;  // until the header has been read
  std::uint16_t lastListed = 0;
  std::array<bool, kMaxListed + 1> unread{};
  std::array<bool, kMaxListed + 1> binary{};
  bool stopped = false;  // a read entry was met while deleting is off
  bool error = false;    // the host refused a command
};

struct MailTexts {
  std::string quickVanChoice = Sjis("　２．Ｑｕｉｃｋ－ＶＡＮ（＊）");
  std::string deleted = Sjis("削除されました。");
  std::string allDeleted = Sjis("到着メールは全て削除しました。");
};

const MailTexts& Texts() {
  static const MailTexts texts;
  return texts;
}

std::string_view Current(const Program& program) { return program.reception.currentLine.View(); }
std::string_view Last(const Program& program) { return program.reception.lastLine.View(); }

// One completed list line into the list's state.
void NoteListLine(MailList& list, std::string_view last, bool deleting) {
  if (const std::optional<std::uint16_t> count = ArrivalCount(last)) list.total = *count;
  if (StartsWith(last, HostText().commandError)) list.error = true;
  const ArrivalEntry entry = ReadArrivalEntry(last);
  if (entry.number && *entry.number != 0) {
    list.lastListed = *entry.number;
    if (list.lastListed <= kMaxListed) {
      list.unread[list.lastListed] = entry.mark == ListMark::kUnread || entry.mark == ListMark::kForwarded;
      if (!deleting && entry.mark == ListMark::kRead) list.stopped = true;
    }
  }
  if (entry.binary && list.lastListed <= kMaxListed) list.binary[list.lastListed] = true;
}

// The list loop: an empty line at each page's prompt while entries are due.
// kMatched when the list was read as far as it is to be read; the wait's
// own end otherwise (a stall is kDeadline).
WaitEnd ReadList(Program& program, MailList& list) {
  const bool deleting = program.config.config.deleteReceivedMail != 0;
  const Micros deadline = program.machine.clock->Now() + kListLimit;
  bool progress = true;  // something was listed since the last empty line
  for (;;) {
    bool morePlease = false;
    const auto atListLine = [&](Program& p) -> std::optional<WaitEnd> {
      if (AtCommandPrompt(Current(p)) && list.lastListed != list.total && !list.stopped) {
        morePlease = true;
        return WaitEnd::kMatched;
      }
      if (Last(p).empty()) return std::nullopt;
      const std::uint16_t before = list.lastListed;
      const std::uint16_t totalBefore = list.total;
      NoteListLine(list, Last(p), deleting);
      if (list.lastListed != before || list.total != totalBefore) progress = true;
      if (list.lastListed == list.total || list.error || list.stopped) return WaitEnd::kMatched;
      return std::nullopt;
    };
    const WaitEnd end = WaitHost(
        program,
        {.capture = CaptureRule::kMail, .afterByte = atListLine, .answerPaging = true, .deadline = deadline});
    if (end != WaitEnd::kMatched || !morePlease) return end;
    if (!progress) return WaitEnd::kDeadline;
    progress = false;
    const WaitEnd sent = SendCommand(program, "");
    if (sent != WaitEnd::kMatched) return sent;
  }
}

// The "RB" range: the run of unread mails at the top of the list, oldest
// first; empty when none is unread.
String255 ReadRange(const MailList& list) {
  const std::uint16_t last = std::min(list.lastListed, kMaxListed);
  std::uint16_t firstRead = 0;
  std::uint16_t count = 0;
  for (std::uint16_t i = 1; i <= last; ++i) {
    if (list.unread[i]) {
      ++count;
    } else if (firstRead == 0) {
      firstRead = i;
    }
  }
  if (count == 0) return {};
  if (firstRead != 0) return {std::to_string(firstRead - 1) + "-1"};
  if (count == 1) return "1";
  return {std::to_string(count) + "-1"};
}

void WriteMailRecord(Program& program, const String255& numberLine, const String255& senderLine,
                     std::string_view recipientLine) {
  std::string record = ReceivedMailHeader(ReadMailHead(numberLine.View(), senderLine.View()));
  record += numberLine.View();
  record += "\r\n";
  record += senderLine.View();
  record += recipientLine;
  const RtsHold hold(program.machine.line);
  program.logs.mail.Write(record);
}

// "RB" + range into the MAIL log, each mail under its own record header.
// kMatched when the host's prompt came after the last mail.
WaitEnd ReadTextMail(Program& program, const String255& range) {
  ReceptionState& r = program.reception;
  StatusLeft(program.machine, Sjis("テキストメール読みだし"));
  // Each mail's text goes in from its recipient line on, under its header.
  const ScopedRoute mailLog(r.route);
  r.route.mail = false;
  OpenMailLog(program.config.config, program.logs.mail);
  String255 numberLine;
  String255 senderLine;
  const auto atMailLine = [&](Program& p) -> std::optional<WaitEnd> {
    const std::string_view last = Last(p);
    if (CarriesMailNumber(last)) numberLine = last;
    if (StartsWith(last, HostText().senderLine)) senderLine = last;
    if (StartsWith(last, HostText().recipientLine)) {
      WriteMailRecord(p, numberLine, senderLine, last);
      p.reception.route.mail = true;
    }
    if (AtCommandPrompt(Current(p))) return WaitEnd::kMatched;
    return std::nullopt;
  };
  WaitEnd end = SendCommand(program, String255("RB" + std::string(range.View())));
  if (end == WaitEnd::kMatched) {
    end = WaitHost(program, {.capture = CaptureRule::kMail, .afterByte = atMailLine, .answerPaging = true});
  }
  const RtsHold hold(program.machine.line);
  program.logs.mail.Close();
  return end;
}

// Processes received text until currentLine passes test (kMatched), or a
// stop, a lost carrier or the host's silence.
template <typename Test>
WaitEnd WaitCurrent(Program& program, Test test) {
  const auto passes = [&test](Program& p) -> std::optional<WaitEnd> {
    if (test(Current(p))) return WaitEnd::kMatched;
    return std::nullopt;
  };
  return WaitHost(program, {.capture = CaptureRule::kMail, .afterByte = passes});
}

// "DL" + number, the Quick VAN choice and the transfer. True when the file
// came (the external program's outcome is taken as given).
bool FetchBinaryMail(Program& program, std::uint16_t number) {
  StatusLeft(program.machine, Sjis("バイナリメール受信"));
  if (SendCommand(program, String255("DL" + std::to_string(number))) != WaitEnd::kMatched) return false;
  // A host that refuses is back at its command prompt.
  const auto offered = [](std::string_view line) {
    return StartsWith(line, Texts().quickVanChoice) || AtCommandPrompt(line);
  };
  if (WaitCurrent(program, offered) != WaitEnd::kMatched || AtCommandPrompt(Current(program))) return false;
  if (SendCommand(program, "2") != WaitEnd::kMatched) return false;
  const auto started = [](std::string_view line) {
    return StartsWith(line, HostText().transferStart) || AtCommandPrompt(line);
  };
  if (WaitCurrent(program, started) != WaitEnd::kMatched || AtCommandPrompt(Current(program))) return false;
  const bool came = ReceiveByQuickVan(program);
  return WaitPrompt(program) == WaitEnd::kMatched && came;
}

// "D" + number, "Y" and the host's answer. False when a wait did not end on
// what it waited for.
bool DeleteMail(Program& program, std::uint16_t number) {
  StatusLeft(program.machine, Sjis("メール削除"));
  String255 command = "D";
  command += std::to_string(number);
  if (SendCommand(program, command) != WaitEnd::kMatched) return false;
  const auto asks = [](std::string_view line) { return !line.empty() && line.back() == '='; };
  if (WaitCurrent(program, asks) != WaitEnd::kMatched) return false;
  if (SendCommand(program, "Y") != WaitEnd::kMatched) return false;
  const auto deleted = [](std::string_view line) {
    return StartsWith(line, Texts().deleted) || AtCommandPrompt(line);
  };
  if (WaitCurrent(program, deleted) != WaitEnd::kMatched || AtCommandPrompt(Current(program))) return false;
  const auto answered = [](std::string_view line) {
    return StartsWith(line, Texts().allDeleted) || StartsWith(line, HostText().commandOnlyPrompt) ||
           AtCommandPrompt(line);
  };
  return WaitCurrent(program, answered) == WaitEnd::kMatched;
}

// The unread mails, newest last: binary ones fetched, then each deleted
// when deleting is on.
void FetchAndDelete(Program& program, const MailList& list) {
  const bool deleting = program.config.config.deleteReceivedMail != 0;
  for (std::uint16_t d = std::min(list.total, kMaxListed); d >= 1; --d) {
    if (!list.unread[d]) continue;
    if (LineGoneOrStopped(program)) return;
    if (list.binary[d] && !FetchBinaryMail(program, d)) {
      if (LineGoneOrStopped(program)) return;
      continue;  // its file did not come: the mail stays in the box
    }
    if (!deleting) continue;
    if (!DeleteMail(program, d)) return;
    if (program.report.active) ++program.report.mailsDeleted;
  }
}

void EndReading(Program& program) {
  StatusLeft(program.machine, "");
  StatusRight(program.machine, "");
}

}  // namespace

void ReadMail(Program& program) {
  MailList list;
  const WaitEnd sent = SendCommand(program, "J READ");
  StatusRight(program.machine, "MAIL");
  StatusLeft(program.machine, Sjis("メール確認"));
  const WaitEnd listed = sent == WaitEnd::kMatched ? ReadList(program, list) : sent;
  if (listed != WaitEnd::kMatched) {
    // A stop, a lost line or a list that never came whole: nothing is read.
    ClearStop(program);
    return EndReading(program);
  }
  if (WaitPrompt(program) != WaitEnd::kMatched) {
    ClearStop(program);
    return EndReading(program);
  }
  const String255 range = ReadRange(list);
  if (range.Empty() || (list.error && list.lastListed != list.total)) return EndReading(program);
  // The mail goes to the MAIL log, not to the global log, until the reading ends.
  const ScopedRoute reading(program.reception.route);
  program.reception.route.global = false;
  if (list.total != 0) {
    if (ReadTextMail(program, range) != WaitEnd::kMatched) {
      // The reading failed: no mail is deleted, not even the ones logged.
      ClearStop(program);
      return EndReading(program);
    }
    if (program.config.config.deleteReceivedMail != 0) static_cast<void>(SendAndWaitPrompt(program, "F"));
    FetchAndDelete(program, list);
    ClearStop(program);
  }
  EndReading(program);
}

}  // namespace rumo
