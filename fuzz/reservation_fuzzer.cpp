// Bytes as the command line of a reserved start or a run, split at NUL
// bytes into arguments: every reserved value is in its range or not
// reserved, and a run is asked for only within the ranges and rules of its
// options, or a problem is named.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "startup/reservation.h"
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
  const rumo::Reservation r = rumo::ParseReservation(arguments);
  const auto within = [](std::uint8_t value, int low, int high) {
    return value == rumo::kNotReserved || (value >= low && value <= high);
  };
  if (!within(r.hour, 0, 23) || !within(r.minute, 0, 59) || !within(r.accessPoint, 1, 10) ||
      !within(r.pattern, 1, 20)) {
    std::abort();
  }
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
