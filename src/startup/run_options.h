// The options of a run started from the command line: --run PATTERN
// --access-point N [--logout | --stay] [--headless] [--quiet].
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rumo {

struct RunRequest {
  int pattern = 0;        // 1..20: record pattern - 1 of RUMO.APT
  int accessPoint = 0;    // 1..10
  bool logout = true;     // log out at the patrol's end; --stay keeps the line up
  bool headless = false;  // no terminal: nothing drawn, the program ends after the run
  bool quiet = false;     // the summary only when the run did not end done
};

struct RunOptions {
  std::optional<RunRequest> request;  // nothing: no run option was given
  std::string problem;                // a wrong command line, when not empty
};

// The run options among the arguments. Without any of them the arguments
// are the reserved start's, as before. With them, --run and --access-point
// are required, --logout and --stay exclude each other, --stay needs the
// terminal, and no other argument may come along (a value may follow its
// option as the next argument or after "=").
[[nodiscard]] RunOptions ReadRunOptions(std::span<const std::string_view> arguments);

}  // namespace rumo
