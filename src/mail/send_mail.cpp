/*
 * Carries one mail through the host's "J SEND" dialogue and keeps the MAIL log of it. SendMail
 * checks a text body before the host hears anything, then goes through address, title and body or
 * upload, and closes the log. The smaller steps can also be called one by one; they share the open
 * log, the reception route and the stop flag, so OpenSentMailLog comes before the steps that write
 * to the log. A step reports how its wait ended, and the caller decides whether to go on.
 */
#include "mail/send_mail.h"

#include <array>
#include <string>
#include <utility>

#include "core/held_log_lines.h"
#include "core/rts_hold.h"
#include "core/scoped_route.h"
#include "dialogue/call_logs.h"
#include "dialogue/drain.h"
#include "dialogue/host_texts.h"
#include "dialogue/host_wait.h"
#include "dialogue/log_headers.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "mail/mail_body.h"
#include "pad/script/pad_file.h"
#include "pad/script/pad_line_reader.h"
#include "platform/keys/stop_key.h"
#include "platform/machine/line_send.h"
#include "platform/utilities/console_output.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "programs/quick_van_choice.h"
#include "widgets/message_box.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

// A refusal stays long enough to be read.
constexpr int kRefusalTicks = 300;

// Processes received text until currentLine begins with text; ends early on
// a stop, the line's loss or the host's silence, as every wait does.
WaitEnd WaitLineBeginning(Program& program, const std::string& text) {
  const auto arrived = [&text](Program& p) -> std::optional<WaitEnd> {
    // The line is tested while it is still coming in, so a prompt that no line end follows is
    // found too.
    if (StartsWith(p.reception.currentLine.View(), text)) return WaitEnd::kMatched;
    return std::nullopt;
  };
  return WaitHost(program, {.afterByte = arrived});
}

// False when the host did not take the line: a stop is raised, or the line
// went before its echo came.
bool SendBodyLine(Program& program, const String255& line, bool fast) {
  // In the fast way no echo is awaited and taken stays true, so a stop raised during one line ends
  // the body here, before the next.
  if (gAbortRequested) return false;
  bool taken = true;
  if (fast) {
    SendLine(program.machine, line);
  } else {
    taken = SendCommand(program, line) == WaitEnd::kMatched;
  }
  Drain(program);
  return taken;
}

// The text file's coding, or nothing when it cannot go: a box has said why.
std::optional<BodyCoding> CheckBodyFile(Machine& machine, const std::string& path) {
  static const std::string unreadable = Sjis(" 本文のファイルが読めません ");
  static const std::string converted = Sjis(" 本文は UTF-8 です: Shift-JIS に変えて送ります ");
  static const std::string notSent = Sjis(" このメールは送りません ");
  std::optional<PadFile> file = PadFile::Open(path);
  if (!file) {
    MessageBox(machine, unreadable, kRed);
    return std::nullopt;
  }
  // The check reads through this file object, which closes on return; SendMail opens the file anew
  // to send it from its start.
  const BodyCheck check = CheckMailBody([&](std::span<std::uint8_t> room) { return file->Read(room); });
  if (check.unconvertibleLine != 0) {
    const std::string line = Sjis(" 本文の ") + std::to_string(check.unconvertibleLine) +
                             Sjis(" 行目に Shift-JIS にない文字があります ");
    const std::array<std::string_view, 2> rows = {line, notSent};
    MessageBoxRows(machine, rows, kRed, kRefusalTicks);
    return std::nullopt;
  }
  if (check.coding == BodyCoding::kUtf8) MessageBox(machine, converted, kCyan);
  return check.coding;
}

}  // namespace

void OpenSentMailLog(Program& program) {
  OpenMailLog(program.config.config, program.logs.mail);
  WriteSentMailHeader(program);
}

void WriteMailLogLine(Program& program, std::string_view line) {
  std::string text(line);
  text += "\r\n";
  // The text is put together before the hold begins, so the host is held for the write alone.
  const RtsHold hold(program.machine.line);
  program.logs.mail.Write(text);
}

void WriteMailToLine(Program& program, std::string_view address, bool accepted) {
  std::string line = "To:";
  line += address;
  if (!accepted) line += "  ERROR";
  WriteMailLogLine(program, line);
}

bool SendMailAddress(Program& program, const String255& address) {
  bool rejected = false;
  // Notes a rejection without ending the wait. It looks after each byte because lastLine holds the
  // error text only until the next line replaces it.
  const auto noteError = [&rejected](Program& p) -> std::optional<WaitEnd> {
    const std::string_view last = p.reception.lastLine.View();
    if (IsAddressError(last) || IsExtraAddressError(last)) rejected = true;
    return std::nullopt;
  };
  const auto atAddressPrompt = [](Program& p) -> std::optional<WaitEnd> {
    const std::string_view line = p.reception.currentLine.View();
    if (AtExtraAddressPrompt(line) || AtAddressPrompt(line)) return WaitEnd::kMatched;
    return std::nullopt;
  };
  if (SendCommand(program, address) != WaitEnd::kMatched) return false;
  const WaitEnd end = WaitHost(program, {.afterByte = noteError, .afterBurst = atAddressPrompt});
  // The host shows an address prompt after a rejection as well, so reaching one is not enough: no
  // error may have been seen on the way.
  return end == WaitEnd::kMatched && !rejected;
}

void SendMailBody(Program& program, MailLineSource next, const MailBodyRule& rule) {
  // Lines are drawn one at a time, so a long body is never held whole. Sending comes before
  // logging, which keeps a refused line out of the log.
  while (const std::optional<String255> line = next()) {
    if (rule.send && !SendBodyLine(program, *line, rule.fast)) return;
    if (rule.log) WriteMailLogLine(program, line->View());
  }
}

WaitEnd EndTextMail(Program& program, MailStoreStep beforeStore) {
  static_cast<void>(SendAndWaitPrompt(program, ".."));
  if (program.config.config.hostMailFormat != 0) {
    CaptureRoute& route = program.reception.route;
    // Saves the route before the mail flag is set and restores it at the end of this block, so the
    // answer to "G" below no longer goes by the changed route.
    const ScopedRoute stored(route);
    route.mail = true;
    static_cast<void>(SendCommand(program, "RB"));
    static_cast<void>(WaitPromptCapturing(program, CaptureRule::kMail));
  }
  if (beforeStore) beforeStore();
  return SendAndWaitPrompt(program, "G");
}

void StartBinaryMail(Program& program) {
  static_cast<void>(SendAndWaitPrompt(program, "UP"));
  static_cast<void>(SendAndWaitPrompt(program, "2"));
  static_cast<void>(SendAndWaitPrompt(program, "2"));
}

bool UploadMailFile(Program& program, const std::string& path, MailStoreStep afterFile) {
  static const std::string confirm = Sjis("よろしいですか");
  if (WaitLineBeginning(program, confirm) != WaitEnd::kMatched) return false;
  if (SendCommand(program, "Y") != WaitEnd::kMatched) return false;
  if (WaitLineBeginning(program, HostText().transferStart) != WaitEnd::kMatched) return false;
  const bool went = SendByQuickVan(program, path);
  // Runs before the empty line and the wait for the prompt: a line lost after the transfer makes
  // the result false, yet afterFile has run.
  if (went && afterFile) afterFile();
  static_cast<void>(SendCommand(program, ""));
  // The wait stands first so that it also happens after a failed transfer; with went in front, the
  // host's prompt would be left unread.
  return WaitPrompt(program) == WaitEnd::kMatched && went;
}

void SendMail(Program& program, const MailRequest& request) {
  Machine& machine = program.machine;
  std::optional<PadFile> text;
  BodyCoding coding = BodyCoding::kShiftJis;
  if (request.isText) {
    // Done before "J SEND", so a refused file leaves the host at its command prompt and the log
    // unopened.
    const std::optional<BodyCoding> checked = CheckBodyFile(machine, request.path);
    if (!checked) return;
    coding = *checked;
    text = PadFile::Open(request.path);
    if (!text) return;  // gone since the look
  }
  // With hostMailFormat 0 the "To:", "SUB:" and body lines are written here; otherwise the text
  // comes from the host's "RB" in EndTextMail.
  const bool ownFormat = program.config.config.hostMailFormat == 0;
  StatusRight(machine, "MAIL");
  static_cast<void>(SendAndWaitPrompt(program, "J SEND"));
  OpenSentMailLog(program);
  const String255 recipient = UpperCase(request.recipient.View());
  const bool accepted = SendMailAddress(program, recipient);
  if (ownFormat) WriteMailToLine(program, recipient.View(), accepted);
  if (accepted) {
    if (request.isText) {
      static_cast<void>(SendAndWaitPrompt(program, ""));
    } else {
      StartBinaryMail(program);
    }
    if (ownFormat) WriteMailLogLine(program, "SUB:" + request.title.Str());
    static_cast<void>(SendCommand(program, request.title));
  }
  // text is set for a text mail alone, so the other branch is the binary mail.
  if (text) {
    auto read = [&](std::span<std::uint8_t> room) { return text->Read(room); };
    PadLineReader lines(read);
    bool first = true;
    const auto next = [&]() -> std::optional<String255> {
      while (!lines.AtEnd()) {
        // The exchange hands BodyLine true for the file's first line and false from then on, even
        // when that first line is dropped below.
        String255 line = BodyLine(lines.ReadText(kBodyLineBytes), coding, std::exchange(first, false));
        // A ".." within the text would end the body at the host, so it is left out: "a", "..", "b"
        // goes as "a", "b", and EndTextMail then sends the real "..".
        if (line.View() != "..") return line;
      }
      return std::nullopt;
    };
    // After a rejected address the body is still read and, in the program's own format, logged
    // beneath the "ERROR" line, with nothing sent.
    SendMailBody(program, next, {.log = ownFormat, .send = accepted});
    if (accepted) static_cast<void>(EndTextMail(program));
  } else {
    WriteMailLogLine(program, "File:" + request.path);
    PrintLine(machine.console, "");
    if (accepted) static_cast<void>(UploadMailFile(program, request.path));
  }
  CloseLog(program, program.logs.mail);
  StatusRight(machine, "");
  // Cleared last, so that a stop raised in one step still holds for the steps after it.
  ClearStop(program);
}

}  // namespace rumo
