// A call world whose line goes through the built-in modem to the demo host in
// process, with access point 1 dialling it for the given user, and the
// terminal loop's part of a call: the received text and the line-loss check.
#pragma once

#include <string_view>
#include <utility>

#include "dialogue/process_received_byte.h"
#include "line/call_fixture.h"
#include "line/end_of_call.h"
#include "line/vanhost_line.h"

namespace rumo {

// The terminal loop until it has handled the end of the call; false when
// the carrier is still there after `limit`.
inline bool TerminalUntilLineLoss(CallFixture& world, Micros limit = 10 * kSecond) {
  const Micros end = world.clock.Now() + limit;
  while (world.clock.Now() < end) {
    while (!world.machine.line.ring.Empty()) ProcessReceivedByte(world.program);
    if (CheckLineLoss(world.program)) return true;
    Pump(world.machine, 100'000);
  }
  return false;
}

struct VanhostCall : CallFixture {
  explicit VanhostCall(std::string_view userId = "RUM00001") { Connect(userId); }
  // The host with data of the test's own.
  VanhostCall(std::string_view userId, host::HostData data) : host(Ap().phone.View(), std::move(data)) {
    Connect(userId);
  }

  void Connect(std::string_view userId) {
    machine.line.backend = &host.modem;
    OpenLine(machine.line);
    program.config.config.userId[0] = userId;
  }

  bool TerminalUntilLineLoss(Micros limit = 10 * kSecond) {
    return rumo::TerminalUntilLineLoss(*this, limit);
  }

  // The host answers access point 1's number.
  VanhostLine host{Ap().phone.View()};
};

}  // namespace rumo
