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
#include "startup/digest_command.h"
#include "startup/fork_exec_spawner.h"
#include "startup/run_options.h"
#include "startup/run_summary.h"
#include "startup/startup.h"

namespace {

constexpr const char* kUsage =
    "usage: rumo [--help | --version]\n"
    "       rumo [-Thh:mm -Ann -Lnn]\n"
    "       rumo --run PATTERN --access-point N [--logout | --stay] [--headless] [--quiet]\n"
    "       rumo --digest [-o FILE] LOGFILE...\n"
    "The terminal and auto-pilot for the online service. RUMO must name the folder\n"
    "of the address list RUMO.USR; the settings live beside the program.\n"
    "-T -A -L reserve a run of a pattern over an access point at a time of day;\n"
    "--run starts one now, --headless without a terminal, and prints a summary\n"
    "(with --quiet only when the run failed); the exit code says how it ended.\n"
    "After each patrol a digest page of what is new goes into DIGEST/ of the LOG\n"
    "directory (RUMO_DIGEST=off turns it off); --digest writes one of whole logs\n"
    "to standard output, or to FILE.\n";

constexpr int kWrongCommandLine = 2;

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
  if (argc > 1 && std::string_view(argv[1]) == "--digest") {
    return rumo::DigestCommand(std::vector<std::string_view>(argv + 2, argv + argc),
                               rumo::LocateThisProgram(argv[0]));
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "--version") {
      std::fputs(argument == "--help" ? kUsage : "rumo " RUMO_VERSION "\n", stdout);
      return 0;
    }
  }
  rumo::StartupInput input;
  input.arguments.assign(argv + 1, argv + argc);
  // Without run options the arguments are the reserved start's to read.
  const rumo::RunOptions options = rumo::ReadRunOptions(input.arguments);
  if (!options.problem.empty()) {
    std::fprintf(stderr, "rumo: %s\n%s", options.problem.c_str(), kUsage);
    return kWrongCommandLine;
  }
  input.run = options.request;
  const bool headless = input.run && input.run->headless;
  if (headless) input.summary = SummaryAside();
  const EarlyEnd earlyEnd{input.run, input.summary};
  input.rumoVariable = std::getenv("RUMO");
  input.digestVariable = std::getenv("RUMO_DIGEST");
  input.program = rumo::LocateThisProgram(argv[0]);
  rumo::StdoutConsole console;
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
  std::string problem;
  const rumo::UniqueFd folderLock = rumo::LockFolder(
      rumo::LockPath(input.program), "the configuration folder " + input.program.directory, problem);
  if (!folderLock.Valid()) {
    std::fprintf(stderr, "rumo: %s\n", problem.c_str());
    return earlyEnd(rumo::RunOutcome::kConfigError, problem, 1);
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
    terminal = rumo::Terminal::Take(problem);
    if (!terminal) {
      std::fprintf(stderr, "rumo: %s\n", problem.c_str());
      return earlyEnd(rumo::RunOutcome::kConfigError, problem, 1);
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
  rumo::ForkExecSpawner spawner;
  rumo::Program program(machine);
  program.spawner = &spawner;
  return rumo::RunProgram(program, input);
}
