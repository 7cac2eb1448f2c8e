// The routing of completed lines: global block and PAD log first, then the
// log of the reception routine's own rule; prompts stay out of the logs of
// text.
#include "dialogue/line_capture.h"

#include <span>

#include "dialogue/host_texts.h"
#include "dialogue/line_loss.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_chars.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

constexpr std::size_t kMailNumberBytes = 8;

// The host's prompts are screen furniture, not text. The error line
// "番号またはコマンドが間違っています" begins with the first prefix and needs no test
// of its own.
bool BeginsWithPrompt(std::string_view line, bool pagingIsPrompt) {
  const HostTexts& host = HostText();
  return StartsWith(line, host.commandPrompt) || StartsWith(line, host.commandOnlyPrompt) ||
         (pagingIsPrompt && StartsWith(line, host.pagingPrompt));
}

// Lines wait in their log's room and go out a roomful at a time, or when
// the pump writes what the logs hold.
void DeferLines(Program& program, LogFile& log, std::span<const String255> lines) {
  if (!log.IsOpen()) return;
  for (const String255& line : lines) {
    if (!log.Fits(line.Length())) FlushLog(program, log);
    log.Defer(line.View());
  }
  WriteDeferredLinesSoon(program);
}

void HoldLastLine(Program& program, LogFile& log) {
  DeferLines(program, log, std::span(&program.reception.lastLine, 1));
}

// Into the block for the global log, written out when it is full.
void HoldForGlobalLog(Program& program, std::string_view line) {
  ReceptionState& r = program.reception;
  r.captureLines[static_cast<std::size_t>(r.captureCount)] = line;
  if (++r.captureCount < kCaptureLines) return;
  r.captureCount = 0;
  DeferLines(program, program.logs.global, r.captureLines);
}

// Into the block for the global log, and the PAD log, which only ever gets
// what the global log gets.
void CaptureForGlobalLog(Program& program) {
  ReceptionState& r = program.reception;
  if (!r.route.global || program.config.config.globalRecording == 0) return;
  LogFile& pad = program.logs.pad;
  if (pad.IsOpen() && !BeginsWithPrompt(r.lastLine.View(), true)) HoldLastLine(program, pad);
  HoldForGlobalLog(program, r.lastLine.View());
}

void CaptureGeneral(Program& program) {
  ReceptionState& r = program.reception;
  if (r.route.service && !(r.route.titleList && r.lastLine[0] == kCr)) {
    DeferLines(program, program.logs.service, std::span(&r.lastLine, 1));
    if (program.logs.service.IsOpen()) r.textLogs.serviceAnswerOpen = true;
  }
  if (r.route.profile && !StartsWith(r.lastLine.View(), HostText().idPromptWithEquals)) {
    HoldLastLine(program, program.logs.prof);
  }
}

void CaptureLogin(Program& program) {
  const ReceptionState& r = program.reception;
  if (r.route.news && r.lastLine[0] != kCr) HoldLastLine(program, program.logs.news);
}

void CaptureMail(Program& program) {
  ReceptionState& r = program.reception;
  const std::string_view line = r.lastLine.View();
  // The sender, recipient and "#" lines go into the mail's own header instead.
  if (r.route.mail && !StartsWith(line, HostText().senderLine) &&
      !StartsWith(line, HostText().recipientLine) && !CarriesMailNumber(line)) {
    HoldLastLine(program, program.logs.mail);
    if (program.logs.mail.IsOpen()) r.textLogs.mailAnswerOpen = true;
  }
}

// A whole decimal integer: leading blanks and a sign may come first, nothing after the digits.
bool ReadsAsDecimal(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return false;
  if (text[i] == '+' || text[i] == '-') ++i;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (!IsDigit(static_cast<std::uint8_t>(text[i]))) return false;
  }
  return true;
}

}  // namespace

void WriteHeldLines(void* program) {
  auto& p = *static_cast<Program*>(program);
  EndGlobalCapture(p);
  WriteDeferredLines(p);
}

bool CarriesMailNumber(std::string_view line) {
  return StartsWith(line, "#") && ReadsAsDecimal(line.substr(1, kMailNumberBytes));
}

void CapturePendingLine(Program& program, CaptureRule rule) {
  ReceptionState& r = program.reception;
  CaptureForGlobalLog(program);
  // The host's command prompt, completed by the echo of the next command:
  // whatever it answered before has come to its end.
  if (StartsWith(r.lastLine.View(), HostText().commandPrompt)) {
    r.textLogs.serviceAnswerOpen = false;
    r.textLogs.mailAnswerOpen = false;
  }
  // The mail rule keeps lines that begin with the paging prompt. After the
  // line was lost, only the global log takes what comes (line_loss.h).
  if (!AfterLineLoss(program) && !BeginsWithPrompt(r.lastLine.View(), rule != CaptureRule::kMail)) {
    switch (rule) {
      case CaptureRule::kGeneral: CaptureGeneral(program); break;
      case CaptureRule::kLogin: CaptureLogin(program); break;
      case CaptureRule::kMail: CaptureMail(program); break;
    }
  }
  r.lastLine.Clear();
}

void CaptureProgramLine(Program& program, std::string_view line) {
  if (program.config.config.globalRecording != 0 && program.logs.global.IsOpen())
    HoldForGlobalLog(program, line);
}

void EndGlobalCapture(Program& program) {
  ReceptionState& r = program.reception;
  LogFile& global = program.logs.global;
  DeferLines(program, global, std::span(r.captureLines).first(static_cast<std::size_t>(r.captureCount)));
  FlushLog(program, global);
  if (global.IsOpen()) global.Close();
  // Left standing, the held lines would go out again with the next call's first block.
  r.captureCount = 0;
  r.route.global = false;
}

}  // namespace rumo
