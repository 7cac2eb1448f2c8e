#include "pad/run/pad_interpreter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dialogue/host_wait.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "line/logout.h"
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

// The file at path run as InterpretPad runs it.
PadFileRun RunPadFile(Program& program, const std::string& path) {
  if (RefusedBeforeRun(program, path)) return PadFileRun::kCutShort;
  std::optional<PadFile> file = PadFile::Open(path);
  if (!file) return PadFileRun::kNotFound;
  auto read = [&](std::span<std::uint8_t> room) { return file->Read(room); };
  PadLineReader lines(read);
  return InterpretPad(program, lines) ? PadFileRun::kFinished : PadFileRun::kCutShort;
}

}  // namespace

bool InterpretPad(Program& program, PadLineReader& lines) {
  PadRun run{program, lines, {}};
  // At least one line: an empty file sends one lone CR.
  do {
    RunLine(run, lines.ReadLine(kPadLineLength));
    if (run.state.endedAtOnce) return false;
  } while (!lines.AtEnd() && !run.state.logoutRequested && !gAbortRequested);
  // A stop (a lost line raises one too) that ended the last line's dialogue
  // leaves that line undone as well.
  const bool finished = !gAbortRequested;
  StatusLeft(program.machine, "");
  StatusRight(program.machine, "");
  if (run.state.logoutRequested) static_cast<void>(Logout(program));
  return finished;
}

bool RunPad(Program& program, std::string_view padFile) {
  static const std::string notFound = Sjis(" PAD ファイルが見つかりません ");
  CloseLogTarget(program, program.logs.pad);
  std::string path(padFile);
  if (path.empty()) {
    const std::string dir = program.config.config.upDir.Str();
    static_cast<void>(RunPadFile(program, dir + "START.PAD"));
    path = dir + "PAD";
  }
  PadFileRun ran = PadFileRun::kCutShort;
  // A "#LOGOUT" in START.PAD has hung up: PAD is for a call that is up.
  if (!gAbortRequested && !CarrierLost(program)) {
    ran = RunPadFile(program, path);
    if (ran == PadFileRun::kNotFound) MessageBox(program.machine, notFound, kRed);
  }
  CloseLogTarget(program, program.logs.pad);
  return ran == PadFileRun::kFinished;
}

}  // namespace rumo
