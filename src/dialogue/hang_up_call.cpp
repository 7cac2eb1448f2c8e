// The hang-up looks only at the line: the modem's words are read from the
// bytes as they arrive (Line's results), and the ring is left to whoever
// reads it next.
#include "dialogue/hang_up_call.h"

#include <array>
#include <string>

#include "dialogue/host_wait.h"
#include "platform/machine/line_send.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

// The modem's escape guard time is a second by default (S12 = 50).
constexpr std::uint16_t kGuardTicks = 150;
constexpr int kNoAnswerTicks = 300;

// Pumps until done() or the deadline; true when done() held.
template <typename Done>
bool PumpUntil(Machine& machine, Micros deadline, Done&& done) {
  for (;;) {
    if (done()) return true;
    const Micros now = machine.clock->Now();
    if (now >= deadline) return false;
    Pump(machine, std::min(deadline - now, kLineSignalCheck));
  }
}

// Each byte as the transmitter takes it, whatever the STOP key says.
bool Send(Machine& machine, std::string_view bytes) {
  LineBackend& backend = *machine.line.backend;
  const Micros deadline = machine.clock->Now() + kModemAnswerLimit;
  for (const char c : bytes) {
    if (!PumpUntil(machine, deadline, [&] { return backend.TxReady(machine.clock->Now()); })) return false;
    backend.Transmit(static_cast<std::uint8_t>(c), machine.clock->Now());
  }
  return true;
}

// "+++" between guard times, then "ATH": true when the modem answered OK
// or NO CARRIER, or its CD fell.
bool EscapeAndHangUp(Machine& machine) {
  Line& line = machine.line;
  Delay(machine, kGuardTicks);
  if (!Send(machine, "+++")) return false;
  Delay(machine, kGuardTicks);
  // The escape's own OK has come by now; the one that counts is ATH's.
  const std::uint32_t okBefore = line.results.okLines;
  if (!Send(machine, "ATH\r")) return false;
  return PumpUntil(machine, machine.clock->Now() + kModemAnswerLimit,
                   [&] { return line.results.okLines != okBefore || !CarrierDetect(line); });
}

void ShowNoAnswer(Machine& machine) {
  static const std::array<std::string, 2> texts = {Sjis("モデムが回線を切断しません"),
                                                   Sjis("モデムの電源を切るか、&D の設定を確認してください")};
  const std::array<std::string_view, 2> rows = {texts[0], texts[1]};
  MessageBoxRows(machine, rows, kRed, kNoAnswerTicks);
}

}  // namespace

HangUpWay HangUpCall(Program& program) {
  Machine& machine = program.machine;
  Line& line = machine.line;
  const OutputUnderway hangingUp(line);
  const Micros dtrFell = machine.clock->Now();
  HangUp(machine);
  PumpUntil(machine, dtrFell + kDtrHangUpTime, [&] { return !CarrierDetect(line); });
  HangUpWay way = HangUpWay::kDtr;
  if (CarrierDetect(line)) way = EscapeAndHangUp(machine) ? HangUpWay::kEscapeAndAth : HangUpWay::kNoAnswer;
  ForgetCarrier(line);
  if (way == HangUpWay::kNoAnswer) ShowNoAnswer(machine);
  if (program.call.carrierPresent && program.call.hungUp == HangUpWay::kNone) program.call.hungUp = way;
  return way;
}

std::string_view HangUpNote(HangUpWay way) {
  static const std::array<std::string, 4> notes = {
      "",
      Sjis("*** RUMO: DTR を落として回線を切断しました\r\n"),
      Sjis("*** RUMO: モデムが DTR に応じないため +++ と ATH で切断しました\r\n"),
      Sjis("*** RUMO: モデムが切断に応じません (DTR, +++ と ATH)\r\n"),
  };
  return notes[static_cast<std::size_t>(way)];
}

}  // namespace rumo
