// A line is sent only while the call is up and no stop is raised; the wait
// that follows ends on the LF of the host's echo, which the reception
// routine has then shown and captured like any other text.
#include "dialogue/send_command.h"

#include <array>

#include "dialogue/secret_echo.h"
#include "platform/utilities/control_bytes.h"

namespace rumo {

WaitEnd SendCommand(Program& program, const String255& text) {
  if (const auto blocked = LineGoneOrStopped(program)) return *blocked;
  // An answer to the host's next prompt: a secret's echo is over by then.
  EndSecretEcho(program);
  SendLine(program.machine, text);
  return WaitEcho(program);
}

WaitEnd SendSecret(Program& program, std::string_view secret) {
  if (const auto blocked = LineGoneOrStopped(program)) return *blocked;
  ArmSecretEcho(program, secret);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(secret.data()),
                                            secret.size());
  if (const WaitEnd end = SendBytes(program, bytes); end != WaitEnd::kMatched) return end;
  constexpr std::array<std::uint8_t, 1> kEnd = {kCr};
  if (const WaitEnd end = SendBytes(program, kEnd); end != WaitEnd::kMatched) return end;
  return WaitEcho(program);
}

}  // namespace rumo
