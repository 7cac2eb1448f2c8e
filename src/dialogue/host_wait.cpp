// The engine's loop: keys once per run, every byte through the reception
// routine and the byte test of its terms, the burst test on a drained ring, then
// the ends that bound every wait, the call journal's minute, then the pump
// until something arrives.
#include "dialogue/host_wait.h"

#include <algorithm>

#include "dialogue/call_journal.h"
#include "dialogue/hang_up_call.h"
#include "dialogue/host_texts.h"
#include "dialogue/line_loss.h"
#include "dialogue/process_received_byte.h"
#include "dialogue/stop_mark.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

// The line is gone; the stop it raises keeps every dialogue from sending
// until the end of the call has been handled.
WaitEnd LineLost(Program& program, CaptureRule rule) {
  NoteLineLost(program, rule);
  gAbortRequested = true;
  return program.call.hostSilent ? WaitEnd::kHostSilent : WaitEnd::kCarrierLost;
}

// A page's prompt: an empty line, and its echo, awaited with the same
// capture. Whatever ends that echo wait early ends the outer wait too.
std::optional<WaitEnd> AnswerPaging(Program& program, CaptureRule rule) {
  if (!StartsWith(program.reception.currentLine.View(), HostText().pagingPrompt)) return std::nullopt;
  SendLine(program.machine, String255());
  const WaitEnd end = WaitEcho(program, rule);
  if (end == WaitEnd::kMatched) return std::nullopt;
  return end;
}

// The host has said nothing for the silence limit. With a call up the line
// is hung up and the call is over; a modem that never answers just ends the wait.
WaitEnd HostFellSilent(Program& program, CaptureRule rule) {
  if (!program.call.carrierPresent) return WaitEnd::kHostSilent;
  program.call.hostSilent = true;
  static_cast<void>(HangUpCall(program));
  return LineLost(program, rule);
}

// The loop every wait shares: `drain` takes what the ring holds and may end
// the wait; then the ends that bound every wait; then the pump.
template <typename Drain>
WaitEnd RunWait(Program& program, const WaitTerms& terms, Drain&& drain) {
  Machine& machine = program.machine;
  Line& line = machine.line;
  Micros lastArrival = machine.clock->Now();
  for (;;) {
    const bool arrived = !line.ring.Empty();
    if (const std::optional<WaitEnd> end = drain()) return *end;
    static_cast<void>(FollowStopMark(program, true));
    if (const std::optional<WaitEnd> end = LineGoneOrStopped(program, terms.capture)) return *end;
    if (terms.endOnClearToSendOff && !ClearToSend(line)) return WaitEnd::kClearToSendOff;
    const Micros now = machine.clock->Now();
    if (arrived) lastArrival = now;
    if (now >= terms.deadline) return WaitEnd::kDeadline;
    const Micros silent = now - lastArrival;
    if (silent >= terms.silenceLimit) return HostFellSilent(program, terms.capture);
    KeepCallJournal(program);
    Pump(machine, std::min({kLineSignalCheck, terms.silenceLimit - silent, terms.deadline - now}));
  }
}

}  // namespace

bool CarrierLost(Program& program) {
  const CallState& call = program.call;
  return call.carrierPresent &&
         (call.hostSilent || call.hungUp != HangUpWay::kNone || !CarrierDetect(program.machine.line));
}

std::optional<WaitEnd> LineGoneOrStopped(Program& program, CaptureRule rule) {
  if (CarrierLost(program)) return LineLost(program, rule);
  if (gAbortRequested) return WaitEnd::kStop;
  return std::nullopt;
}

void ClearStop(Program& program) {
  if (gAbortRequested && !CarrierLost(program)) gAbortRequested = false;
}

WaitEnd WaitHost(Program& program, const WaitTerms& terms) {
  const ReceiveRing& ring = program.machine.line.ring;
  return RunWait(program, terms, [&]() -> std::optional<WaitEnd> {
    PollReceptionKeys(program);
    while (!ring.Empty()) {
      ProcessReceivedByte(program, terms.capture);
      if (terms.answerPaging) {
        if (const auto end = AnswerPaging(program, terms.capture)) return end;
      }
      if (terms.afterByte) {
        if (const auto end = terms.afterByte(program)) return end;
      }
    }
    if (terms.afterBurst) return terms.afterBurst(program);
    return std::nullopt;
  });
}

WaitEnd WaitEcho(Program& program, CaptureRule capture) {
  const auto echoed = [](Program& p) -> std::optional<WaitEnd> {
    if (p.reception.previousByte == kLf) return WaitEnd::kMatched;
    return std::nullopt;
  };
  return WaitHost(program, {.capture = capture, .afterByte = echoed, .endOnClearToSendOff = true});
}

WaitEnd SendBytes(Program& program, std::span<const std::uint8_t> bytes) {
  Machine& machine = program.machine;
  while (!bytes.empty()) {
    if (const std::optional<WaitEnd> end = LineGoneOrStopped(program)) return *end;
    if (!ClearToSend(machine.line)) return WaitEnd::kClearToSendOff;
    if (!WaitTxReady(machine)) return gAbortRequested ? WaitEnd::kStop : WaitEnd::kClearToSendOff;
    bytes = bytes.subspan(machine.line.backend->TransmitSome(bytes, machine.clock->Now()));
  }
  return WaitEnd::kMatched;
}

WaitEnd ReceiveBytes(Program& program, Micros deadline, TakeBytes take) {
  ReceiveRing& ring = program.machine.line.ring;
  // The bytes are the protocol's: the reception routine never sees them.
  return RunWait(program, {.deadline = deadline}, [&]() -> std::optional<WaitEnd> {
    if (ring.Empty()) return std::nullopt;
    ring.Consume(take(ring.UnreadSpan()));
    KeepFlowControl(program);
    return WaitEnd::kMatched;
  });
}

}  // namespace rumo
