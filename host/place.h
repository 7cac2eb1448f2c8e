// A place of the host: where a caller stands in the dialogue (the log-in, a
// menu, later a forum or a mail box). Places lie on the session's stack; the
// top one answers the caller's lines.
#pragma once

#include <string_view>

namespace rumo::host {

class HostTransfer;
class Session;

class Place {
 public:
  virtual ~Place() = default;
  // Shows the place: when the caller arrives, and again on coming back to it
  // from a place above.
  virtual void Enter(Session& session) = 0;
  // One command line of the caller, already echoed, without its line end.
  virtual void OnLine(Session& session, std::string_view line) = 0;
  // The file transfer the place started has ended.
  virtual void OnTransferEnded(Session& /*session*/, const HostTransfer& /*transfer*/) {}
};

}  // namespace rumo::host
