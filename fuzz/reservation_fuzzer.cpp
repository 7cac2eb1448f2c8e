// Bytes as the program's command line, split at NUL bytes into arguments:
// it is read or refused, what it reserves is complete and in range, and a
// run is asked for only within the ranges and rules of its options, or a
// problem is named.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "startup/command_line.h"
#include "startup/run_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> arguments;
  for (std::size_t at = 0; at < input.size();) {
    const std::size_t end = input.find('\0', at);
    arguments.push_back(input.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  const rumo::CommandLine line = rumo::ParseCommandLine(arguments);
  const rumo::Reservation& r = line.reservation;
  const bool none = r.hour == rumo::kNotReserved && r.minute == rumo::kNotReserved &&
                    r.accessPoint == rumo::kNotReserved && r.pattern == rumo::kNotReserved;
  const bool inRange = r.hour <= 23 && r.minute <= 59 && r.accessPoint >= 1 && r.accessPoint <= 10 &&
                       r.pattern >= 1 && r.pattern <= 20;
  if (!none && (!inRange || !line.problem.empty())) std::abort();
  const rumo::RunOptions options = rumo::ReadRunOptions(arguments);
  if (options.request) {
    const rumo::RunRequest& run = *options.request;
    if (!options.problem.empty() || run.pattern < 1 || run.pattern > 20 || run.accessPoint < 1 ||
        run.accessPoint > 10 || (run.headless && !run.logout)) {
      std::abort();
    }
  }
  return 0;
}
