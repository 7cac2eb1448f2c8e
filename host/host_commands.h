// Commands the host takes at every command prompt: "Q" and "OFF" log off and
// "J" jumps to a service; inside a service "F" leaves the place the caller
// stands in and "M" goes back to the service's main menu.
#pragma once

#include <string>

namespace rumo::host {

class Session;

// command: the caller's line in capitals. Each returns true when it took the
// command and has answered it, up to the next prompt.
[[nodiscard]] bool AnswerHostCommand(Session& session, const std::string& command);
// The host's commands and "F" and "M".
[[nodiscard]] bool AnswerServiceCommand(Session& session, const std::string& command);

}  // namespace rumo::host
