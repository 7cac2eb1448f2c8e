// The program's start-up and shutdown in their fixed order.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>

#include "core/program.h"
#include "line/password_scramble.h"
#include "platform/utilities/console_output.h"
#include "platform/utilities/machine_type.h"
#include "platform/utilities/program_path.h"
#include "startup/reservation.h"
#include "startup/run_options.h"

namespace rumo {

// What start-up reads from outside: the environment variables RUMO and
// RUMO_DIGEST and the program's own path.
struct StartupInput {
  const char* rumoVariable = nullptr;    // null when unset
  const char* digestVariable = nullptr;  // "off" turns the patrol's digest off
  ProgramPath program;
  MachineSettings machine;
  ScrambleKey passwordKey = BuiltInScrambleKey();
  // From the command line: complete for a reserved start, else nothing reserved.
  Reservation reservation = {};
  // A run from the command line instead (--run), and where its summary goes.
  std::optional<RunRequest> run = {};
  std::FILE* summary = stdout;
};

// Every file and folder the program creates from now on is owner-only
// (umask 077): logs, downloads and the record files hold the user's mail,
// messages and passwords. Returns the user's umask, for the programs the
// program starts. The first thing the process does.
mode_t MakeFilesOwnerOnly();

// False when the program may not run: the two lines are printed and the
// process is to end with exit code 0 before anything is touched.
bool CheckRumoVariable(const StartupInput& input, ConsoleOutput& console);

// The file beside the configuration that maps dialled digits to HOST:PORT.
std::string PhonebookPath(const ProgramPath& program);

// The lock file that keeps a second run out of the configuration folder.
std::string LockPath(const ProgramPath& program);

// Start-up from the key definitions on, the interactive phase and shutdown,
// on a machine whose terminal and line seams are in place, the configuration
// folder locked (a call journal left there is a call of a process that has
// ended); returns the exit code. A run from the command line comes instead of
// the welcome screen and the reserved start; headless, the program ends after it.
int RunProgram(Program& program, const StartupInput& input);

}  // namespace rumo
