/*
 * Brings the program up in a fixed order, runs one session and gives the machine back. RunProgram
 * first sets up the guards that save logs and report fatal errors, then takes screen and keys,
 * loads the configuration, and only then opens the timer and line with the speed found there. The
 * session is either a command-line run or a possible reserved start, followed by the terminal loop
 * unless the run is headless. The small functions before it handle the umask, the environment
 * check and the file names that belong to the program's path.
 */
#include "startup/startup.h"

#include <sys/stat.h>

#include <optional>
#include <string_view>

#include "config/config_record.h"
#include "config/load_configuration.h"
#include "dialogue/call_journal.h"
#include "dialogue/fatal_report.h"
#include "dialogue/line_capture.h"
#include "pad/run/pad_step.h"
#include "platform/machine/machine_takeover.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/way_out.h"
#include "quickvan/transfer/received_file.h"
#include "startup/command_line_run.h"
#include "startup/init_reception.h"
#include "startup/keys_during_reception.h"
#include "startup/open_secret_files.h"
#include "startup/reservation.h"
#include "startup/reserved_start.h"
#include "startup/terminal_loop.h"
#include "widgets/status_row.h"
#include "widgets/welcome_screen.h"

namespace rumo {
namespace {

void ClearScrollBack(ScrollBack& store) { store = ScrollBack{}; }

}  // namespace

// The mask clears every group and other bit: a file asked for with 0666 comes out as 0600. umask
// hands back the previous mask, which is the return value.
mode_t MakeFilesOwnerOnly() { return ::umask(S_IRWXG | S_IRWXO); }

bool CheckRumoVariable(const StartupInput& input, ConsoleOutput& console) {
  // A variable that is set but empty counts as unset.
  if (input.rumoVariable != nullptr && input.rumoVariable[0] != '\0') return true;
  PrintLine(console, Sjis("環境変数 RUMO が設定されていません。"));
  PrintLine(console, Sjis(" rumo のあるフォルダを設定して下さい"));
  return false;
}

std::string PhonebookPath(const ProgramPath& program) {
  // The parts are joined without a separator, so the directory must bring its own trailing one.
  return program.directory + program.baseName + ".PHN";
}

std::string LockPath(const ProgramPath& program) { return program.directory + program.baseName + ".LCK"; }

int RunProgram(Program& program, const StartupInput& input) {
  Machine& machine = program.machine;
  // SIGTERM, SIGHUP or a fatal error in a call still write what the logs hold.
  const WayOutGuard logsWayOut(WayOut::kLogs, &WriteHeldLines, &program);
  const Reservation& reservation = input.reservation;
  // Declared before the two guards that hold its address, so it is destroyed after them. A
  // complete reservation or a command-line run counts as unattended.
  FatalReportOwner fatalReport{.program = program,
                               .unattended = Complete(reservation) || input.run.has_value()};
  // It reports from here on, a fatal error on the way included.
  std::optional<CommandLineRun> run;
  if (input.run) run.emplace(program, *input.run, input.summary);
  machine.settings = input.machine;
  program.passwordKey = input.passwordKey;
  // The digest is on by default; only the exact text "off" stops it, so "OFF" leaves it on.
  program.run.writeDigest =
      input.digestVariable == nullptr || std::string_view(input.digestVariable) != "off";
  TakeScreenAndKeys(machine);
  const WayOutGuard fatalNotice(WayOut::kNotice, &ShowFatalReport, &fatalReport);
  InitReception(program);
  // Both hooks must be in place before the run, the reserved start or the terminal loop begins.
  program.keysDuringReception = &KeysDuringReception;
  program.padStep = &RunPadStep;
  LoadConfiguration(program.config, input.program, machine.settings, machine.console);
  // The global log is named by the configuration.
  const WayOutGuard fatalLog(WayOut::kReport, &LogFatalReport, &fatalReport);
  // Only now: the folder's lock keeps a running RUMO's call away.
  if (FinishLeftCall(program.config)) {
    // Temporaries are removed only when a left call was found, and downDir is known only once the
    // configuration is loaded.
    RemoveLeftTemporaries(program.config.config.downDir.Str());
    PrintLine(machine.console, Sjis("*** 前回の通信は RUMO の異常終了で切れました (TELFEE.TEL に記録)"));
  }
  // The first modem slot's speed and local mode, until a dial picks the access point's.
  machine.line.slotLocal = LocalLine(program.config.config, 0);
  TakeTimerAndLine(machine, program.config.config.speedIndex[0]);
  ClearScrollBack(program.scrollBack);
  ShowTitle(machine);
  WarnOfOpenSecretFiles(machine, program.config.files);
  if (run) {
    run->Run();
  } else {
    if (program.config.configFilesCreated == 5) WelcomeScreen(machine);
    ReservedStart(program, reservation);
  }
  // A run that is not headless hands over to the terminal here, as a normal start does.
  if (!run || !input.run->headless) TerminalLoop(program);
  // The machine is given back before Finish supplies the exit code; a session without a run
  // returns 0.
  GiveBackMachine(machine);
  return run ? run->Finish() : 0;
}

}  // namespace rumo
