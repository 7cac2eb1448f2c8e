// RUMO's line through the built-in modem to vanhost on loopback: the host's
// server runs in a thread of its own until Stop; the world's virtual clock
// is to give it a moment of real time at every wait (SetSettle).
#pragma once

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "host/host_data.h"
#include "host/host_server.h"
#include "platform/virtual_modem.h"

namespace rumo {

// The host of the call tests: users of every kind and two notices.
// RUM00001 has mail; RUM00003..RUM00007 are refused as their names say;
// RUM00011..RUM00013 lose the line at the point named.
host::HostData CallHostData();

class VanhostLine {
 public:
  explicit VanhostLine(const std::string& phonebook);
  ~VanhostLine() { Stop(); }
  VanhostLine(const VanhostLine&) = delete;
  VanhostLine& operator=(const VanhostLine&) = delete;

  // "127.0.0.1:port", to dial.
  [[nodiscard]] std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  // Ends the server, hanging up every call.
  void Stop();
  // What the caller sent in call n (the answer to the password prompt as
  // "<hidden>"); only after Stop.
  [[nodiscard]] std::vector<std::string> CallerLines(int call) const;

  VirtualModem modem;

 private:
  host::SteadyClock clock_;
  host::HostServer server_;
  std::uint16_t port_;
  std::thread thread_;
};

}  // namespace rumo
