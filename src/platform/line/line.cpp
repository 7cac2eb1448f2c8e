// The line operations: the command byte's signal bits go to the backend, the
// speed table gives it the rate, and the pump's receive work fills the ring.
#include "platform/line/line.h"

#include <algorithm>

namespace rumo {

namespace {

// The shadow is what the backend was last told, so only a signal that
// changes reaches it: flow control switches RTS for every received run, and
// on a serial port each switch is an ioctl.
void WriteCommand(Line& line, std::uint8_t command) {
  const auto changed = static_cast<std::uint8_t>(command ^ line.commandShadow);
  line.commandShadow = command;
  if (line.backend == nullptr) return;
  if ((changed & kCommandDtr) != 0) line.backend->SetDtr((command & kCommandDtr) != 0);
  if ((changed & kCommandRts) != 0) line.backend->SetRts((command & kCommandRts) != 0);
}

int TableIndex(int speedIndex) { return std::clamp(speedIndex, 0, kSpeedCount - 1); }

}  // namespace

std::uint16_t BaudDivisor(int clockType, int speedIndex) {
  const auto& divisors = clockType == 8 ? kDivisorsType8 : kDivisorsType5;
  return divisors[TableIndex(speedIndex)];
}

std::uint32_t LineBitsPerSecond(int clockType, int speedIndex) {
  const std::uint32_t timerClock = clockType == 8 ? kTimerClockType8 : kTimerClockType5;
  return timerClock / 16 / BaudDivisor(clockType, speedIndex);
}

void OpenLine(Line& line) {
  line.open = true;
  // Whatever the backend had before, DTR and RTS go to it as they come on.
  line.commandShadow = kCommandOpen & ~(kCommandDtr | kCommandRts);
  DtrOn(line);
  RtsOn(line);
}

void CloseLine(Line& line) {
  DtrOff(line);
  RtsOff(line);
  line.open = false;
}

void DtrOn(Line& line) { WriteCommand(line, line.commandShadow | kCommandDtr); }
void DtrOff(Line& line) { WriteCommand(line, line.commandShadow & ~kCommandDtr); }
void RtsOn(Line& line) { WriteCommand(line, line.commandShadow | kCommandRts); }
void RtsOff(Line& line) { WriteCommand(line, line.commandShadow & ~kCommandRts); }

bool LocalMode(const Line& line) { return line.alwaysLocal || line.slotLocal; }

bool ClearToSend(Line& line) {
  return line.backend != nullptr && (LocalMode(line) || line.backend->ClearToSend());
}

bool CarrierDetect(Line& line) {
  using Carrier = ModemResults::Carrier;
  if (line.backend == nullptr) return false;
  if (LocalMode(line)) return line.results.said == Carrier::kConnect;
  return line.results.said != Carrier::kNoCarrier && line.backend->CarrierDetect();
}

void ForgetCarrier(Line& line) { line.results.said = ModemResults::Carrier::kUnknown; }

void SetBaudRate(Line& line, const MachineSettings& settings, int speedIndex) {
  line.speedIndex = TableIndex(speedIndex);
  if (line.backend != nullptr) line.backend->SetSpeed(LineBitsPerSecond(ClockType(settings), speedIndex));
}

Micros PrepareLineWait(Line& line, std::vector<pollfd>& fds, Micros now) {
  if (line.backend == nullptr) return kForever;
  return line.backend->PrepareWait(fds, line.open && line.ring.Free() > 0, now);
}

void ServiceLine(Line& line, std::span<const pollfd> fds, Micros now) {
  if (line.backend != nullptr) line.backend->Service(fds, now);
}

std::size_t FillRing(Line& line, Micros now) {
  if (line.backend == nullptr || !line.open) return 0;
  std::size_t moved = 0;
  // A serial device hands over what it has in pieces (a pseudo-terminal's
  // are a few kilobytes): reading on fills the ring in one pump.
  for (;;) {
    const std::span<std::uint8_t> room = line.ring.FreeSpan();
    if (room.empty()) break;
    const std::size_t n = line.backend->Receive(room, now);
    if (n == 0) break;
    WatchResults(line.results, room.first(n));
    line.ring.Commit(n);
    moved += n;
  }
  return moved;
}

}  // namespace rumo
