/*
 * Carries out the two mail blocks of a PAD file. Each command reads its header lines first,
 * gathering recipients and title, and then offers the addresses to the host through one shared
 * helper, which also opens the MAIL log. The text body or the file goes to the host only when at
 * least one address was taken. The title is kept in the run's state and not in the command. Around
 * the step that makes the host keep the mail, the run's journal learns first that the store goes
 * out and then whether it was answered.
 */
#include "pad/run/pad_mail_commands.h"

#include <string>

#include "core/held_log_lines.h"
#include "dialogue/drain.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "mail/send_mail.h"
#include "pad/run/pad_block.h"
#include "pad/run/pad_split_path.h"
#include "pad/script/pad_recipients.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

const std::string_view kIdLine = BlockLinePrefix(PadBlockLine::kId);
const std::string_view kTitleLine = BlockLinePrefix(PadBlockLine::kTitle);
const std::string_view kFileLine = BlockLinePrefix(PadBlockLine::kFile);
// A longer path is cut to its first 127 bytes before it is split, so the cut can fall in its name
// or extension.
constexpr std::size_t kFileLength = 127;

// "J SEND", the MAIL log opened, and each address sent; true when the host
// took at least one.
bool SendAddresses(Program& program, const PadRecipients& recipients, bool logToLines) {
  StatusRight(program.machine, "MAIL");
  static_cast<void>(SendAndWaitPrompt(program, "J SEND"));
  OpenSentMailLog(program);
  bool anyAccepted = false;
  for (const ShortString<80>& id : recipients.Ids()) {
    const bool accepted = SendMailAddress(program, id);
    if (logToLines) WriteMailToLine(program, id.View(), accepted);
    // A later refusal does not undo an earlier acceptance: refused, accepted, refused gives true.
    // With no recipients the loop is skipped and the result is false, although "J SEND" has gone
    // out.
    anyAccepted |= accepted;
  }
  return anyAccepted;
}

}  // namespace

void TmailCommand(PadRun& run, std::string_view /*line*/) {
  Program& program = run.program;
  PadRunState& state = run.state;
  PadRecipients recipients;
  const auto header = [&](std::string_view text) {
    if (text.starts_with(kIdLine)) {
      recipients.Add(text.substr(kIdLine.size()));
    } else if (text.starts_with(kTitleLine)) {
      state.title = text.substr(kTitleLine.size());
    }
  };
  if (!ReadHeader(run, kTitleLine, header)) return;
  const bool ownFormat = program.config.config.hostMailFormat == 0;
  const bool sent = SendAddresses(program, recipients, ownFormat);
  // Hands out the body line by line. The closing line is consumed but not passed on, and the end
  // of the file looks the same to the caller as a closing line.
  const auto next = [&run]() -> std::optional<String255> {
    std::optional<String255> line = run.NextLine();
    if (line && IsBodyEnd(line->View())) return std::nullopt;
    return line;
  };
  const std::string subject = "SUB:" + state.title.Str();
  // The body is still read to its end here. Left unread, its lines would be taken by the
  // interpreter as ordinary lines and sent to the host.
  if (!sent) {
    WriteMailLogLine(program, subject);
    SendMailBody(program, next, {.log = true});
    CloseLog(program, program.logs.mail);
    return;
  }
  static_cast<void>(SendAndWaitPrompt(program, ""));
  if (ownFormat) WriteMailLogLine(program, subject);
  static_cast<void>(SendCommand(program, state.title));
  SendMailBody(program, next, {.log = ownFormat, .send = true, .fast = state.fastText});
  Drain(program);  // after the body's closing line too
  const auto storing = [&run] { run.BeforeStore(); };
  // Only a matched wait counts as an answer. After any other ending Taken is not called, and the
  // journal keeps the block as a store without an answer.
  run.Stored(EndTextMail(program, storing) == WaitEnd::kMatched);
  CloseLog(program, program.logs.mail);
}

void BmailCommand(PadRun& run, std::string_view /*line*/) {
  Program& program = run.program;
  PadRunState& state = run.state;
  PadRecipients recipients;
  PadSplitPath file;
  const auto header = [&](std::string_view text) {
    if (text.starts_with(kIdLine)) {
      recipients.Add(text.substr(kIdLine.size()));
    } else if (text.starts_with(kTitleLine)) {
      state.title = text.substr(kTitleLine.size());
    } else if (text.starts_with(kFileLine)) {
      file = SplitPadPath(text.substr(kFileLine.size()).substr(0, kFileLength));
    }
  };
  if (!ReadHeader(run, kFileLine, header)) return;
  // "#FILE=A.LZH" has no directory and becomes the UP directory plus "A.LZH"; "#FILE=/tmp/A.LZH"
  // keeps its own.
  const std::string path = JoinPadPath(file, program.config.config.upDir.View());
  const bool sent = SendAddresses(program, recipients, true);
  if (sent) {
    WriteMailLogLine(program, "File:" + path);
    WriteMailLogLine(program, "");
  }
  // Closed on both paths, and before the transfer starts, so the "File:" line is in the log even
  // when the upload fails afterwards.
  CloseLog(program, program.logs.mail);
  if (!sent) return;
  StartBinaryMail(program);
  static_cast<void>(SendCommand(program, state.title));
  // The host keeps the mail once the file is there, whatever follows.
  const auto fileWent = [&run] { run.StoreGoesOut(); };
  run.Stored(UploadMailFile(program, path, fileWent));
}

}  // namespace rumo
