// A prefix matcher over the host's bytes: the held bytes (the run) are always
// the secret's first bytes, so only counts are kept; a byte that does not
// continue the run falls back to the longest of the secret's prefixes that
// still ends with it, and the bytes in front of that are let go.
#include "dialogue/secret_echo.h"

#include "platform/utilities/control_bytes.h"

namespace rumo {
namespace {

// The longest k such that the secret's first k bytes end the run + b.
std::size_t LongestPrefixEndingWith(std::string_view secret, std::size_t matched, std::uint8_t b) {
  for (std::size_t k = matched + 1; k > 0; --k) {
    if (static_cast<std::uint8_t>(secret[k - 1]) == b &&
        secret.substr(0, k - 1) == secret.substr(matched + 1 - k, k - 1))
      return k;
  }
  return 0;
}

std::uint8_t Less(std::uint8_t from, std::size_t n) {
  return static_cast<std::uint8_t>(from > n ? from - n : 0);
}

void CutLine(Program& program, std::size_t n) {
  String255& line = program.reception.currentLine;
  line.Truncate(line.Length() - std::min(n, line.Length()));
}

}  // namespace

void ArmSecretEcho(Program& program, std::string_view secret) {
  EndSecretEcho(program);
  program.reception.secretEcho.text = secret.substr(0, secret.find_first_of(std::string_view("\0\r\n", 3)));
}

void EndSecretEcho(Program& program) {
  ReceptionState& r = program.reception;
  CutLine(program, r.secretEcho.inLine);
  // A whole fresh value: no byte of the secret is left behind the length.
  r.secretEcho = SecretEcho{};
}

EchoStep StepSecretEcho(SecretEcho& echo, std::uint8_t b, bool intoLine) {
  const std::string_view secret = echo.text.View();
  EchoStep step;
  if (secret.empty() || b == kNul) return step;
  if (b == kCr || b == kLf) {
    // The run's bytes on this line leave it; the run may go on behind the line end.
    step.cut = echo.inLine;
    echo.hidden = echo.matched;
    echo.inLine = 0;
    return step;
  }
  const std::size_t k = LongestPrefixEndingWith(secret, echo.matched, b);
  // The run's first bytes that can no longer begin a repetition; those in
  // front of a line end stay hidden, the others are shown after all.
  const std::size_t dropped = echo.matched + 1 - k;
  const std::size_t droppedRun = std::min<std::size_t>(dropped, echo.matched);
  if (droppedRun > echo.hidden) {
    step.releasedFrom = echo.hidden;
    step.released = static_cast<std::uint8_t>(droppedRun - echo.hidden);
  }
  // The run's bytes in the line are the first of those behind its hidden ones.
  echo.inLine = Less(echo.inLine, step.released);
  echo.hidden = Less(echo.hidden, droppedRun);
  echo.matched = static_cast<std::uint8_t>(k);
  step.held = k > 0;
  if (k == secret.size()) {
    step.whole = true;
    step.cut = echo.inLine;
    echo.matched = echo.hidden = echo.inLine = 0;
  } else if (step.held && intoLine) {
    ++echo.inLine;
  }
  return step;
}

EchoStep TakeSecretByte(Program& program, std::uint8_t b) {
  ReceptionState& r = program.reception;
  if (r.secretEcho.text.Empty()) return {};
  const bool intoLine = b != kNul && b != kCr && b != kLf && r.currentLine.Length() < String255::kCapacity;
  const EchoStep step = StepSecretEcho(r.secretEcho, b, intoLine);
  if (r.showHostText && step.released > 0)
    program.machine.console.Write(r.secretEcho.text.View().substr(step.releasedFrom, step.released));
  CutLine(program, step.cut);
  if (step.held) {
    ReceiveRing& ring = program.machine.line.ring;
    ring.slots[ring.readIndex == 0 ? kRingLastSlot : ring.readIndex - 1] = 0;
  }
  return step;
}

}  // namespace rumo
