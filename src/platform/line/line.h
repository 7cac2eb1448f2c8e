// The RS-232C line: the receive ring, the signal lines and the speed table,
// with the operations the program drives its modem through.
#pragma once

#include <poll.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/line/line_backend.h"
#include "platform/line/modem_results.h"
#include "platform/line/receive_ring.h"
#include "platform/utilities/clock.h"
#include "platform/utilities/machine_type.h"

namespace rumo {

// Bits of the 8251A command byte that the signal operations switch.
inline constexpr std::uint8_t kCommandDtr = 0x02;
inline constexpr std::uint8_t kCommandRts = 0x20;
// Transmit enable, receive enable, error reset: the byte OpenLine starts from.
inline constexpr std::uint8_t kCommandOpen = 0x37;

// How long the modem may take to answer a command (the initialisation, ATH).
inline constexpr Micros kModemAnswerLimit = 5'000'000;

// The speed table, indexed by the modem slot's speed index 0..8.
inline constexpr int kSpeedCount = 9;
inline constexpr std::array<std::uint16_t, kSpeedCount> kSpeedRates = {150,  300,  600,   1200, 2400,
                                                                       4800, 9600, 19200, 38400};
// Baud-rate counter divisors for the two timer clocks; the USART divides the
// counter's output by 16 again.
inline constexpr std::uint32_t kTimerClockType5 = 2457600;
inline constexpr std::uint32_t kTimerClockType8 = 1996800;
inline constexpr std::array<std::uint16_t, kSpeedCount> kDivisorsType5 = {1024, 512, 256, 128, 64,
                                                                          32,   16,  8,   4};
inline constexpr std::array<std::uint16_t, kSpeedCount> kDivisorsType8 = {832, 416, 208, 104, 52,
                                                                          26,  13,  8,   4};

struct Line {
  ReceiveRing ring;
  std::uint8_t commandShadow = 0;  // the command byte last written
  int speedIndex = 0;              // as last given to SetBaudRate
  LineBackend* backend = nullptr;  // not owned; null means no line at all
  bool open = false;
  std::string name;  // the device as the user named it; empty for the built-in modem
  // Local mode (picocom's and minicom's): CS counts as on, and the carrier
  // comes from the modem's result lines instead of CD. For a cable, an
  // adapter or a bridge whose CS and CD say nothing. On for the whole run
  // (RUMO_LINE), or while the modem slot in use asks for it.
  bool alwaysLocal = false;
  bool slotLocal = false;
  ModemResults results;  // what the modem said, from the bytes received
  // A line, a transfer or a hang-up part-way out: anything sent now would
  // land inside it.
  int outputUnderway = 0;
};

// Marks output underway for a scope.
class OutputUnderway {
 public:
  explicit OutputUnderway(Line& line) : line_(line) { ++line_.outputUnderway; }
  ~OutputUnderway() { --line_.outputUnderway; }
  OutputUnderway(const OutputUnderway&) = delete;
  OutputUnderway& operator=(const OutputUnderway&) = delete;

 private:
  Line& line_;
};

// The counter divisor for a speed index (cut to 0..8) on a clock type.
[[nodiscard]] std::uint16_t BaudDivisor(int clockType, int speedIndex);
// The rate the line really runs at: timer clock / 16 / divisor, so 15600 and
// 31200 bps for indexes 7 and 8 on clock type 8.
[[nodiscard]] std::uint32_t LineBitsPerSecond(int clockType, int speedIndex);

void OpenLine(Line& line);
void CloseLine(Line& line);
void DtrOn(Line& line);
void DtrOff(Line& line);
void RtsOn(Line& line);
void RtsOff(Line& line);
[[nodiscard]] bool LocalMode(const Line& line);
// In local mode: always on.
[[nodiscard]] bool ClearToSend(Line& line);
// CD, unless the modem said "NO CARRIER" after its last "CONNECT"; in local
// mode, whether "CONNECT" was the last word.
[[nodiscard]] bool CarrierDetect(Line& line);
// What the modem said about a call is history: a dial begins, or the
// program has hung up.
void ForgetCarrier(Line& line);
void SetBaudRate(Line& line, const MachineSettings& settings, int speedIndex);

// For the pump: the descriptors and deadline of the line, with reception
// watched only while the ring has room.
Micros PrepareLineWait(Line& line, std::vector<pollfd>& fds, Micros now);
void ServiceLine(Line& line, std::span<const pollfd> fds, Micros now);
// Moves what the backend has received into the ring's free space, read by
// read until the backend has no more or the ring is full; the rest stays in
// the backend. Returns the number of bytes moved.
std::size_t FillRing(Line& line, Micros now);

}  // namespace rumo
