// "J" is followed by a service's code or the name of a corner of the host;
// a target the host does not know is refused and the caller stays put.
#include "host/host_commands.h"

#include <charconv>
#include <optional>

#include "host/host_texts.h"
#include "host/menu_place.h"
#include "host/service_entry.h"
#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// What follows "J "; nullopt for another command.
std::optional<std::string> JumpTarget(const std::string& command) {
  if (command.size() < 3 || command.compare(0, 2, "J ") != 0) return std::nullopt;
  const std::size_t from = command.find_first_not_of(' ', 1);
  const std::size_t to = command.find_last_not_of(' ');
  if (from == std::string::npos) return std::nullopt;
  return command.substr(from, to + 1 - from);
}

}  // namespace

bool AnswerHostCommand(Session& session, const std::string& command) {
  if (command == "Q" || command == "OFF") {
    LogOff(session);
    return true;
  }
  const std::optional<std::string> target = JumpTarget(command);
  if (!target) return false;
  if (!Jump(session, *target)) {
    session.Show(Sjis(kWrongCommand));
    AskCommand(session);
  }
  return true;
}

bool AnswerServiceCommand(Session& session, const std::string& command) {
  if (AnswerHostCommand(session, command)) return true;
  if (command == "F" && session.Depth() > 1) {
    session.ReturnTo(session.Depth() - 1, true);
    return true;
  }
  if (command == "M" && session.Call().serviceDepth > 0) {
    session.ReturnTo(session.Call().serviceDepth, true);
    return true;
  }
  return false;
}

std::optional<int> CommandNumber(std::string_view text) {
  // from_chars takes a leading minus sign, which no command has.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsBoardWrite(std::string_view command) {
  return command == "W" || (command.starts_with('W') && CommandNumber(command.substr(1)).has_value());
}

}  // namespace rumo::host
