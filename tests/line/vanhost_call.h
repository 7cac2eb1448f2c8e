// A call world whose line goes through the built-in modem to vanhost, with
// access point 1 dialling it for the given user, and the terminal loop's
// part of a call: the received text and the line-loss check.
#pragma once

#include <string_view>

#include "call_fixture.h"
#include "dialogue/process_received_byte.h"
#include "line/end_of_call.h"
#include "vanhost_line.h"

namespace rumo {

struct VanhostCall : CallFixture {
  explicit VanhostCall(std::string_view userId = "RUM00001") {
    machine.line.backend = &host.modem;
    OpenLine(machine.line);
    clock.SetSettle(20'000);
    Ap().phone = host.Address();
    program.config.config.userId[0] = userId;
  }

  // The terminal loop until it has handled the end of the call; false when
  // the carrier is still there after `limit`.
  bool TerminalUntilLineLoss(Micros limit = 10 * kSecond) {
    const Micros end = clock.Now() + limit;
    while (clock.Now() < end) {
      while (!machine.line.ring.Empty()) ProcessReceivedByte(program);
      if (CheckLineLoss(program)) return true;
      Pump(machine, 100'000);
    }
    return false;
  }

  VanhostLine host{dir.File("RUMO.PHN")};
};

}  // namespace rumo
