// The ways a host may echo a secret just sent, as the reads that follow the
// secret's line: the table every sender of a secret is tested with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/line/scripted_peer.h"
#include "platform/machine/test_machine.h"

namespace rumo {

struct EchoForm {
  std::string name;
  std::vector<std::string> reads;  // each its own read, 10 ms apart
};

inline std::vector<EchoForm> HostileEchoes(std::string_view secret) {
  const std::string s(secret);
  std::vector<std::string> bytes;
  for (const char c : s + "\r\n") bytes.emplace_back(1, c);
  return {
      {"echoed with its line end", {s + "\r\n"}},
      {"a space before", {" " + s + "\r\n"}},
      {"CR LF before", {"\r\n" + s + "\r\n"}},
      {"a lone lead byte before", {"\x82" + s + "\r\n"}},
      {"echoed twice", {s + "\r\n", s + "\r\n"}},
      {"byte by byte", bytes},
      {"in the middle of other text", {"got " + s + " ok\r\n"}},
      {"line ends inside", {s.substr(0, 2) + "\r\n", "\n" + s.substr(2) + "\r\n"}},
      {"not echoed", {"\r\n"}},
  };
}

inline constexpr Micros kEchoReadGap = 10'000;

// The form's reads after the line that starts with `line`; then `after`.
inline void SendEcho(ScriptedPeer& peer, const std::string& line, const EchoForm& form,
                     std::string_view after) {
  Micros at = 0;
  for (const std::string& read : form.reads) {
    peer.Send(AfterLine(line, at), read);
    at += kEchoReadGap;
  }
  peer.Send(AfterLine(line, at), after);
}

}  // namespace rumo
