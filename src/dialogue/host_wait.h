// The one host-wait engine: every wait for the host (echo, prompts, status
// lines, log-in, log-out, modem answers, dialling, script and transfer waits)
// is WaitHost run on its WaitTerms, and says why it ended. STOP, a lost
// carrier and a silent host end every wait; the engine never takes a stop
// away — the step that a stop ends does that (ClearStop).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/program.h"
#include "dialogue/line_capture.h"
#include "dialogue/wait_end.h"
#include "platform/machine/line_send.h"
#include "platform/utilities/clock.h"
#include "platform/utilities/function_ref.h"

namespace rumo {

// No byte from the host for this long: the line is taken for lost. Long
// enough for the slowest host answer (a search, a busy night), short enough
// that a dead call costs minutes, not hours.
inline constexpr Micros kHostSilenceLimit = Micros{3} * 60 * 1'000'000;
// CS and CD changes wake no poll on a serial port, so a wait looks at them
// at least this often.
inline constexpr Micros kLineSignalCheck = 100'000;

// A test of the wait's own end: nothing to go on waiting, an end to stop.
using WaitTest = FunctionRef<std::optional<WaitEnd>(Program&)>;

struct WaitTerms {
  // Which reception routine takes the bytes: where completed lines go.
  CaptureRule capture = CaptureRule::kGeneral;
  // Looked at after every received byte.
  WaitTest afterByte{};
  // Looked at whenever the ring has been drained: a prompt that arrives in
  // pieces is seen only when whole.
  WaitTest afterBurst{};
  // A page's "リターンキーを" is answered with an empty line (and its echo awaited).
  bool answerPaging = false;
  // CS off ends the wait (the echo and modem waits); otherwise it is ignored.
  bool endOnClearToSendOff = false;
  // The wait's own time limit on the clock; kForever for none.
  Micros deadline = kForever;
  // A wait that expects nothing from the host (a pause) gives kForever.
  Micros silenceLimit = kHostSilenceLimit;
};

[[nodiscard]] WaitEnd WaitHost(Program& program, const WaitTerms& terms);

// Processes received text up to and including the next LF (the end of the
// echo of a line just sent); also ends on a stop, CS off, a lost carrier or
// the host's silence. The stop stays raised for the step it ends.
WaitEnd WaitEcho(Program& program, CaptureRule capture = CaptureRule::kGeneral);

// The call is up as far as the program knows, but the line is gone: the
// modem reports no carrier (CD off, or "NO CARRIER"), or the program hung up
// (the host fell silent, F1, the log-out). Stays true until the end of the
// call has been handled.
[[nodiscard]] bool CarrierLost(Program& program);

// Why a step must end before it sends or waits: the line is gone (the stop
// is then raised and stays) or a stop is raised; nothing otherwise.
// `capture` is the reception routine of the wait that asks: a line the host
// had just ended goes to its logs before the loss is noted (line_loss.h).
[[nodiscard]] std::optional<WaitEnd> LineGoneOrStopped(Program& program,
                                                       CaptureRule capture = CaptureRule::kGeneral);

// The end of a step that a stop ends. A lost line's stop stays, so that the
// dialogue sends nothing more until the end of the call is handled.
void ClearStop(Program& program);

// Raw bytes for the transfer protocol, under the same flow control and ends.
// Sends every byte while CS is on, as many at a time as the line takes;
// kMatched when all went out.
[[nodiscard]] WaitEnd SendBytes(Program& program, std::span<const std::uint8_t> bytes);
// Hands take the bytes the ring holds, in place and without the reception
// routine, as one run up to the ring's end; take answers how many of them
// it took, and the rest stays for whoever reads the line next. Waits for
// the first byte until the deadline; kMatched once bytes were handed over.
using TakeBytes = FunctionRef<std::size_t(std::span<const std::uint8_t>)>;
[[nodiscard]] WaitEnd ReceiveBytes(Program& program, Micros deadline, TakeBytes take);

}  // namespace rumo
