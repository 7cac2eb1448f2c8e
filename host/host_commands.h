// Commands the host takes at every command prompt: "Q" and "OFF" log off and
// "J" jumps to a service; inside a service "F" leaves the place the caller
// stands in and "M" goes back to the service's main menu.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rumo::host {

class Session;

// command: the caller's line in capitals. Each returns true when it took the
// command and has answered it, up to the next prompt.
[[nodiscard]] bool AnswerHostCommand(Session& session, const std::string& command);
// The host's commands and "F" and "M".
[[nodiscard]] bool AnswerServiceCommand(Session& session, const std::string& command);

// The number in a command ("TL5", "SC 12", a list's "3"); nullopt unless
// text is decimal digits only.
[[nodiscard]] std::optional<int> CommandNumber(std::string_view text);

// A board is its service's one room: "W" writes to it, and so does "W" with
// a number, the way a room of a list is named for writing.
[[nodiscard]] bool IsBoardWrite(std::string_view command);

}  // namespace rumo::host
