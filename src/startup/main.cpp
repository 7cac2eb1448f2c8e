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
#include "startup/digest_command.h"
#include "startup/fork_exec_spawner.h"
#include "startup/startup.h"

namespace {

constexpr const char* kUsage =
    "usage: rumo [--help | --version]\n"
    "       rumo --digest [-o FILE] LOGFILE...\n"
    "The terminal and auto-pilot for the online service. RUMO must name the folder\n"
    "of the address list RUMO.USR; the settings live beside the program.\n"
    "After each patrol a digest page of what is new goes into DIGEST/ of the LOG\n"
    "directory (RUMO_DIGEST=off turns it off); --digest writes one of whole logs\n"
    "to standard output, or to FILE.\n";

}  // namespace

int main(int argc, char** argv) {
  const mode_t userUmask = rumo::MakeFilesOwnerOnly();
  if (argc > 1 && std::string_view(argv[1]) == "--digest") {
    return rumo::DigestCommand(std::vector<std::string_view>(argv + 2, argv + argc),
                               rumo::LocateThisProgram(argv[0]));
  }
  // Other arguments are the reserved start's to read.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "--version") {
      std::fputs(argument == "--help" ? kUsage : "rumo " RUMO_VERSION "\n", stdout);
      return 0;
    }
  }
  rumo::StartupInput input;
  input.arguments.assign(argv + 1, argv + argc);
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
