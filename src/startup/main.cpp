// The rumo program's entry point: the digest command and the checks that need
// no terminal and the configuration folder's lock, then the terminal (none
// for a headless run) and the line taken for the run.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line/exclusive_use.h"
#include "platform/line/make_line_backend.h"
#include "platform/machine/real_clock.h"
#include "platform/terminal/terminal.h"
#include "startup/command_line.h"
#include "startup/digest_command.h"
#include "startup/fork_exec_spawner.h"
#include "startup/run_options.h"
#include "startup/run_summary.h"
#include "startup/startup.h"

namespace {

// Headless, standard output carries the summary alone: it goes to a copy of
// it, and whatever else would be written there (the STOP key's bell, a PAD's
// programs) goes to standard error.
std::FILE* SummaryAside() {
  const int fd = dup(STDOUT_FILENO);
  std::FILE* out = fd >= 0 ? fdopen(fd, "w") : nullptr;
  if (out == nullptr) {
    if (fd >= 0) close(fd);
    return stdout;
  }
  std::fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  return out;
}

// A run from the command line that ends before it starts still prints its
// summary and ends with the code of its outcome; the program without one
// ends with the code it always had.
struct EarlyEnd {
  const std::optional<rumo::RunRequest>& run;
  std::FILE* summary;

  int operator()(rumo::RunOutcome outcome, std::string why, int withoutRun) const {
    if (!run) return withoutRun;
    rumo::RunReport report;
    report.End(outcome, std::move(why));
    const rumo::RunHeading heading{
        .pattern = run->pattern, .patternName = {}, .accessPoint = run->accessPoint, .accessPointName = {}};
    rumo::PrintRunSummary(summary, report, heading, run->quiet);
    return rumo::RunExitCode(outcome);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const mode_t userUmask = rumo::MakeFilesOwnerOnly();
  if (argc > 1 && std::string_view(argv[1]) == "--digest") {
    return rumo::DigestCommand(std::vector<std::string_view>(argv + 2, argv + argc),
                               rumo::LocateThisProgram(argv[0]));
  }
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  rumo::StartupInput input;
  // A run from the command line (--run) takes the whole line; without run
  // options it is the reservation's, --help's or --version's.
  const rumo::RunOptions options = rumo::ReadRunOptions(arguments);
  const rumo::CommandLine commandLine =
      options.request || !options.problem.empty() ? rumo::CommandLine{} : rumo::ParseCommandLine(arguments);
  const std::string& problem = !options.problem.empty() ? options.problem : commandLine.problem;
  if (!problem.empty()) {
    // A scheduler's line with a typo must not open a terminal that waits for nobody.
    std::fprintf(stderr, "rumo: %s\n%s", problem.c_str(), rumo::CommandLineUsage());
    return rumo::kUsageExitCode;
  }
  if (commandLine.request == rumo::CommandLineRequest::kHelp) {
    std::fputs(rumo::CommandLineUsage(), stdout);
    return 0;
  }
  if (commandLine.request == rumo::CommandLineRequest::kVersion) {
    std::fputs("rumo " RUMO_VERSION "\n", stdout);
    return 0;
  }
  input.reservation = commandLine.reservation;
  input.run = options.request;
  const bool headless = input.run && input.run->headless;
  if (headless) input.summary = SummaryAside();
  const EarlyEnd earlyEnd{input.run, input.summary};
  input.rumoVariable = std::getenv("RUMO");
  input.digestVariable = std::getenv("RUMO_DIGEST");
  input.program = rumo::LocateThisProgram(argv[0]);
  rumo::StdoutConsole console(rumo::UseLocaleCharacters());
  if (!rumo::CheckRumoVariable(input, console)) {
    return earlyEnd(rumo::RunOutcome::kConfigError, "RUMO is not set", 0);
  }
  const auto key = rumo::ScrambleKeyFromSetting(std::getenv("RUMO_PASSWORD_KEY"));
  if (!key) {
    const std::string why =
        "RUMO_PASSWORD_KEY must be exactly " + std::to_string(rumo::kScrambleKeyLength) + " bytes";
    std::fprintf(stderr, "rumo: %s\n", why.c_str());
    return earlyEnd(rumo::RunOutcome::kConfigError, why, 1);
  }
  input.passwordKey = *key;

  // Held to the end of the process: a second run in this folder would mix
  // its calls into the same logs.
  std::string lockProblem;
  const rumo::UniqueFd folderLock = rumo::LockFolder(
      rumo::LockPath(input.program), "the configuration folder " + input.program.directory, lockProblem);
  if (!folderLock.Valid()) {
    std::fprintf(stderr, "rumo: %s\n", lockProblem.c_str());
    return earlyEnd(rumo::RunOutcome::kConfigError, lockProblem, 1);
  }

  const char* lineSetting = std::getenv("RUMO_LINE");
  rumo::LineBackendChoice line =
      rumo::MakeLineBackend(lineSetting != nullptr ? lineSetting : "", rumo::PhonebookPath(input.program));
  if (!line.backend) {
    std::fprintf(stderr, "rumo: %s\n", line.error.c_str());
    return earlyEnd(rumo::RunOutcome::kDialFailed, line.error, 1);
  }
  std::unique_ptr<rumo::Terminal> terminal;
  if (!headless) {
    std::string terminalProblem;
    terminal = rumo::Terminal::Take(terminalProblem);
    if (!terminal) {
      std::fprintf(stderr, "rumo: %s\n", terminalProblem.c_str());
      return earlyEnd(rumo::RunOutcome::kConfigError, terminalProblem, 1);
    }
  }

  rumo::RealClock clock;
  rumo::Machine machine(clock);
  // Headless, the screen is kept but shown nowhere, and no key comes.
  if (terminal) {
    machine.display = terminal.get();
    machine.keys = &terminal->Keys();
  }
  machine.line.backend = line.backend.get();
  machine.line.name = line.device;
  machine.line.alwaysLocal = line.local;
  rumo::ForkExecSpawner spawner(userUmask);
  rumo::Program program(machine);
  program.spawner = &spawner;
  return rumo::RunProgram(program, input);
}
