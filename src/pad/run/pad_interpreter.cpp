#include "pad/run/pad_interpreter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/rts_hold.h"
#include "dialogue/host_wait.h"
#include "dialogue/line_capture.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "line/logout.h"
#include "pad/run/pad_block.h"
#include "pad/run/pad_board_commands.h"
#include "pad/run/pad_circle_commands.h"
#include "pad/run/pad_download_command.h"
#include "pad/run/pad_exec_command.h"
#include "pad/run/pad_log_commands.h"
#include "pad/run/pad_log_target.h"
#include "pad/run/pad_mail_commands.h"
#include "pad/run/pad_profile_commands.h"
#include "pad/run/pad_run.h"
#include "pad/run/pad_travel_command.h"
#include "pad/script/pad_command_table.h"
#include "pad/script/pad_file.h"
#include "pad/script/pad_journal.h"
#include "pad/script/pad_line_bytes.h"
#include "platform/keys/stop_key.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/message_box.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

using PadCommandRun = void (*)(PadRun&, std::string_view);

void FastTextCommand(PadRun& run, std::string_view /*line*/) { run.state.fastText = true; }
void LogoutCommand(PadRun& run, std::string_view /*line*/) { run.state.logoutRequested = true; }

// What each command of the table does, in the table's order.
constexpr std::array<PadCommandRun, kPadCommands.size()> kCommandRuns = {
    LogOpenCommand, LogCloseCommand, AppendCommand, FastTextCommand, LogoutCommand, ExecCommand,
    PostCommand,    DownMesCommand,  CircleCommand, ClubCommand,     TmailCommand,  BmailCommand,
    TravelCommand,  ProfSetCommand,  ProfCommand,   DownloadCommand,
};

void RunLine(PadRun& run, const String255& line) {
  const std::string_view text = line.View();
  if (text.starts_with('*')) {
    static_cast<void>(SendAndWaitPrompt(run.program, text.substr(1)));
  } else if (!text.starts_with('#') && !text.starts_with('/')) {
    static_cast<void>(SendCommand(run.program, line));
  } else if (const PadCommand* command = FindPadCommand(text)) {
    kCommandRuns[static_cast<std::size_t>(command->id)](run, text);
  }
}

// Reads past the lines an earlier run had done with, each block whole as
// its command reads it; only the commands that set the run up again (the
// PAD log, "#FASTTEXT") are carried out, nothing goes to the host. False
// when nothing is left: the taken lines reach the end, or a "#LOGOUT".
bool SkipTakenLines(PadRun& run, std::uint32_t taken) {
  while (run.lines.LinesRead() < taken && !run.lines.AtEnd()) {
    const String255 line = run.lines.ReadLine(kPadLineLength);
    const std::string_view text = line.View();
    const PadCommand* command = text.starts_with('#') ? FindPadCommand(text) : nullptr;
    if (command == nullptr) continue;
    switch (command->id) {
      case PadCommandId::kLogOpen:
      case PadCommandId::kLogClose:
      case PadCommandId::kFastText: kCommandRuns[static_cast<std::size_t>(command->id)](run, text); break;
      case PadCommandId::kLogout: return false;
      default:
        if (command->IsBlock()) SkipBlock(run, *command);
        break;
    }
  }
  return !run.lines.AtEnd();
}

// A line of the program's own about the run, into the global log and the
// PAD log (when open).
void NoteInLogs(Program& program, const std::string& note) {
  const std::string line = "*** RUMO: " + note + "\r\n";
  CaptureProgramLine(program, line);
  if (program.logs.pad.IsOpen()) {
    const RtsHold held(program.machine.line);
    program.logs.pad.Write(line);
  }
}

// Where the run goes on (or that nothing is left), on the status row and in
// the logs, and a block whose store got no answer in a red box as well: it
// is not sent again.
void AnnounceResume(Program& program, const PadJournal& journal, bool linesLeft) {
  const std::string& name = journal.FileName();
  if (linesLeft) {
    const std::string next = std::to_string(journal.LinesTaken() + 1);
    StatusLeft(program.machine, name + Sjis(" " + next + " 行目から"));
    NoteInLogs(program, name + Sjis(" は " + next + " 行目から続けます (その前は送信済み)"));
  } else {
    NoteInLogs(program, name + Sjis(" は送信済みです"));
  }
  if (journal.UnsureLine() == 0) return;
  const std::string block = std::to_string(journal.UnsureLine());
  NoteInLogs(program, name + Sjis(" " + block +
                                  " 行目の書き込み・メールは登録の返事が届いていません。送り直しません"));
  MessageBox(program.machine, " " + name + Sjis(" " + block + " 行目の登録は未確認です  送り直しません "),
             kRed);
}

enum class PadFileRun : std::uint8_t { kNotFound, kCutShort, kFinished };

// A line no PAD line may be (a NUL, a control byte, no Shift-JIS), found
// before anything is sent: a file the checker did not see (an Addin PAD)
// is never half run. The box names the line.
bool RefusedBeforeRun(Program& program, const std::string& path) {
  std::optional<PadFile> file = PadFile::Open(path);
  if (!file) return false;
  auto read = [&](std::span<std::uint8_t> room) { return file->Read(room); };
  PadLineReader lines(read);
  const std::optional<PadLineFaultAt> fault = FirstPadLineFault(lines);
  if (!fault) return false;
  MessageBox(program.machine,
             Sjis(" PAD ファイル ") + std::to_string(fault->lineNumber) + Sjis(" 行目: ") + fault->message +
                 Sjis(" (送信しません) "),
             kRed);
  return true;
}

// The file at path run as InterpretPad runs it; with journaled, after what
// an earlier run of the same bytes had the host take. The journal of a file
// run to its end stays for the caller to remove.
PadFileRun RunPadFile(Program& program, const std::string& path, bool journaled) {
  if (RefusedBeforeRun(program, path)) return PadFileRun::kCutShort;
  std::optional<PadFile> file = PadFile::Open(path);
  if (!file) return PadFileRun::kNotFound;
  std::optional<PadJournal> journal;
  if (journaled) journal.emplace(program.machine.line, path, file->Identify());
  auto read = [&](std::span<std::uint8_t> room) { return file->Read(room); };
  PadLineReader lines(read);
  const bool finished = InterpretPad(program, lines, journal ? &*journal : nullptr);
  return finished ? PadFileRun::kFinished : PadFileRun::kCutShort;
}

}  // namespace

bool InterpretPad(Program& program, PadLineReader& lines, PadJournal* journal) {
  PadRun run{program, lines, journal, {}, 0};
  bool linesLeft = true;
  if (journal != nullptr && journal->LinesTaken() > 0) {
    linesLeft = SkipTakenLines(run, journal->LinesTaken());
    AnnounceResume(program, *journal, linesLeft);
  }
  // At least one line: an empty file sends one lone CR.
  while (linesLeft) {
    run.commandLine = lines.LinesRead() + 1;
    RunLine(run, lines.ReadLine(kPadLineLength));
    if (run.state.endedAtOnce) return false;
    // A stop (a lost line raises one too) that ended the line's dialogue
    // leaves that line undone.
    if (gAbortRequested) break;
    if (journal != nullptr) journal->Taken(lines.LinesRead());
    linesLeft = !lines.AtEnd() && !run.state.logoutRequested;
  }
  const bool finished = !gAbortRequested;
  StatusLeft(program.machine, "");
  StatusRight(program.machine, "");
  if (run.state.logoutRequested) static_cast<void>(Logout(program));
  return finished;
}

bool RunPad(Program& program, std::string_view padFile) {
  static const std::string notFound = Sjis(" PAD ファイルが見つかりません ");
  Line& line = program.machine.line;
  CloseLogTarget(program, program.logs.pad);
  std::string path(padFile);
  const bool step = path.empty();
  if (step) {
    const std::string dir = program.config.config.upDir.Str();
    const std::string start = dir + "START.PAD";
    // START.PAD is run in full by every patrol: its journal lasts only
    // until the run that was cut short is done.
    if (RunPadFile(program, start, true) != PadFileRun::kCutShort) RemovePadJournal(line, start);
    path = dir + "PAD";
  }
  PadFileRun ran = PadFileRun::kCutShort;
  // A "#LOGOUT" in START.PAD has hung up: PAD is for a call that is up.
  if (!gAbortRequested && !CarrierLost(program)) {
    ran = RunPadFile(program, path, step);
    if (ran == PadFileRun::kNotFound) MessageBox(program.machine, notFound, kRed);
  }
  CloseLogTarget(program, program.logs.pad);
  return ran == PadFileRun::kFinished;
}

}  // namespace rumo
