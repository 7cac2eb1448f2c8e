// The program's command line: its options in one table, read into what the
// run is asked to do, or the reason it cannot be read.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "startup/reservation.h"

namespace rumo {

enum class CommandLineRequest { kRun, kHelp, kVersion };

struct CommandLine {
  CommandLineRequest request = CommandLineRequest::kRun;
  // Complete when the run is a reserved start, else nothing reserved.
  Reservation reservation;
  // Why the command line cannot be read: the usage follows and the exit
  // code is kUsageExitCode. Empty when it can.
  std::string problem;
};

// The exit code of a command line that cannot be read.
inline constexpr int kUsageExitCode = 2;

// --help or --version anywhere wins over everything else; an unknown
// option, a stray argument, a value that cannot be read or a reservation
// without all of -T, -A and -L is a problem.
[[nodiscard]] CommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// What --help prints, and what follows a problem.
[[nodiscard]] const char* CommandLineUsage();

}  // namespace rumo
