// The echo wait ends on the LF of the host's echo, which the reception
// routine has then shown and captured like any other text.
#include "dialogue/send_command.h"

#include <array>

#include "dialogue/secret_echo.h"

namespace rumo {
namespace {

constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kCarriageReturn = 13;

// A stop, or a line already gone: whatever ends the step before it sends.
std::optional<WaitEnd> Blocked(Program& program) {
  if (CarrierLost(program)) {
    gAbortRequested = true;
    return program.call.hostSilent ? WaitEnd::kHostSilent : WaitEnd::kCarrierLost;
  }
  if (gAbortRequested) return WaitEnd::kStop;
  return std::nullopt;
}

}  // namespace

WaitEnd SendCommand(Program& program, const String255& text) {
  if (const auto blocked = Blocked(program)) return *blocked;
  SendLine(program.machine, text);
  return WaitEcho(program);
}

WaitEnd WaitEcho(Program& program, CaptureRule capture) {
  const auto echoed = [](Program& p) -> std::optional<WaitEnd> {
    if (p.reception.previousByte == kLineFeed) return WaitEnd::kMatched;
    return std::nullopt;
  };
  return WaitHost(program, {.capture = capture, .afterByte = echoed, .endOnClearToSendOff = true});
}

WaitEnd SendSecret(Program& program, std::string_view secret) {
  if (const auto blocked = Blocked(program)) return *blocked;
  ExpectSecretEcho(program.reception, secret, program.machine.line.ring.Fill());
  std::array<std::uint8_t, 1> one{};
  for (const char c : secret) {
    one[0] = static_cast<std::uint8_t>(c);
    if (const WaitEnd end = SendBytes(program, one); end != WaitEnd::kMatched) return end;
  }
  one[0] = kCarriageReturn;
  if (const WaitEnd end = SendBytes(program, one); end != WaitEnd::kMatched) return end;
  return WaitEcho(program);
}

}  // namespace rumo
