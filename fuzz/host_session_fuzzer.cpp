// A caller's bytes into a vanhost session over the demo data, in pieces with
// time passing between them; the host's output is read as it falls due. After
// every piece the host must fall silent within a bounded number of steps.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/host_data.h"
#include "host/host_data_file.h"
#include "host/session.h"

namespace {

using rumo::host::Micros;

// Output steps a piece of input may cause before the host must be silent:
// far more than the longest listing needs.
constexpr int kMostSteps = 100000;

// Reads what falls due, jumping the clock and letting the host act on it (a
// transfer's timers), as the server does, until the host has nothing more to
// say for now.
Micros Drain(rumo::host::Session& session, Micros now) {
  for (int step = 0; step < kMostSteps; ++step) {
    session.Advance(now);
    (void)session.TakeDue(now);
    const Micros next = session.NextDue(now);
    if (next == rumo::host::kNever || session.HostHungUp()) return now;
    now = std::max(now, next);
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const rumo::host::HostData hostData = rumo::host::LoadHostData(RUMO_DEMO_DATA);
  const rumo::host::FaultPlan noFaults;
  Micros now = 0;
  rumo::host::HostStores stores;
  rumo::host::Session session(hostData, stores, noFaults, now);
  // Input in pieces up to each NUL: a caller's bytes as they reach the host together.
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  while (at < input.size() && !session.HostHungUp()) {
    const std::size_t end = std::min(input.find('\0', at), input.size());
    session.Receive(input.substr(at, end - at), now);
    now = Drain(session, now);
    at = end + 1;
  }
  session.CallerHungUp(now);
  return 0;
}
