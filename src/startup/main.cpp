// The rumo program's entry point: the digest command and the checks that need
// no terminal and the configuration folder's lock, then the terminal and the
// line taken for the run.
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/line/exclusive_use.h"
#include "platform/line/make_line_backend.h"
#include "platform/machine/real_clock.h"
#include "platform/terminal/terminal.h"
#include "startup/command_line.h"
#include "startup/digest_command.h"
#include "startup/fork_exec_spawner.h"
#include "startup/startup.h"

int main(int argc, char** argv) {
  const mode_t userUmask = rumo::MakeFilesOwnerOnly();
  if (argc > 1 && std::string_view(argv[1]) == "--digest") {
    return rumo::DigestCommand(std::vector<std::string_view>(argv + 2, argv + argc),
                               rumo::LocateThisProgram(argv[0]));
  }
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const rumo::CommandLine commandLine = rumo::ParseCommandLine(arguments);
  if (!commandLine.problem.empty()) {
    // A scheduler's line with a typo must not open a terminal that waits for nobody.
    std::fprintf(stderr, "rumo: %s\n%s", commandLine.problem.c_str(), rumo::CommandLineUsage());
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
  rumo::StartupInput input;
  input.reservation = commandLine.reservation;
  input.rumoVariable = std::getenv("RUMO");
  input.digestVariable = std::getenv("RUMO_DIGEST");
  input.program = rumo::LocateThisProgram(argv[0]);
  rumo::StdoutConsole console(rumo::UseLocaleCharacters());
  if (!rumo::CheckRumoVariable(input, console)) return 0;
  const auto key = rumo::ScrambleKeyFromSetting(std::getenv("RUMO_PASSWORD_KEY"));
  if (!key) {
    std::fprintf(stderr, "rumo: RUMO_PASSWORD_KEY must be exactly %zu bytes\n", rumo::kScrambleKeyLength);
    return 1;
  }
  input.passwordKey = *key;

  // Held to the end of the process: a second run in this folder would mix
  // its calls into the same logs.
  std::string problem;
  const rumo::UniqueFd folderLock = rumo::LockFolder(
      rumo::LockPath(input.program), "the configuration folder " + input.program.directory, problem);
  if (!folderLock.Valid()) {
    std::fprintf(stderr, "rumo: %s\n", problem.c_str());
    return 1;
  }

  const char* lineSetting = std::getenv("RUMO_LINE");
  rumo::LineBackendChoice line =
      rumo::MakeLineBackend(lineSetting != nullptr ? lineSetting : "", rumo::PhonebookPath(input.program));
  if (!line.backend) {
    std::fprintf(stderr, "rumo: %s\n", line.error.c_str());
    return 1;
  }
  auto terminal = rumo::Terminal::Take(problem);
  if (!terminal) {
    std::fprintf(stderr, "rumo: %s\n", problem.c_str());
    return 1;
  }

  rumo::RealClock clock;
  rumo::Machine machine(clock);
  machine.display = terminal.get();
  machine.keys = &terminal->Keys();
  machine.line.backend = line.backend.get();
  machine.line.name = line.device;
  machine.line.alwaysLocal = line.local;
  rumo::ForkExecSpawner spawner(userUmask);
  rumo::Program program(machine);
  program.spawner = &spawner;
  return rumo::RunProgram(program, input);
}
