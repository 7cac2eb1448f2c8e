// RUMO's line through the built-in modem to the demo host in the same
// process: no socket and no thread, the whole call on the world's virtual
// clock.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/host_data.h"
#include "host/in_process_host.h"
#include "host/transcript.h"
#include "platform/line/virtual_modem.h"

namespace rumo {

// The host of the call tests: users of every kind and two notices.
// RUM00001 has mail; RUM00003..RUM00007 are refused as their names say;
// RUM00011..RUM00013 lose the line at the point named.
host::HostData CallHostData();

// What the caller sent in a call (the answer to the password prompt as
// "<hidden>"); nothing for no transcript.
std::vector<std::string> CallerLines(const host::Transcript* transcript);

struct VanhostLine {
  // The host answers the telephone number.
  explicit VanhostLine(std::string_view number) : host(CallHostData(), number) {}
  // The host with the given world (the demo's, a test's own).
  VanhostLine(std::string_view number, host::HostData data) : host(std::move(data), number) {}

  // What the caller sent in call n.
  [[nodiscard]] std::vector<std::string> CallerLines(int call) const {
    return rumo::CallerLines(host.FindTranscript(call));
  }

  host::InProcessHost host;
  VirtualModem modem{host, false};
};

}  // namespace rumo
