// The host's echo of a secret just sent (a password): from the sending until
// the host's next prompt, every repetition of the secret in what the host
// sends, wherever it stands, however often, in however many reads and
// whatever line ends fall inside it, stays off the screen and out of the
// lines, the scroll-back, every log and the ring. Bytes that may begin a
// repetition are held from the screen until it is clear whether they do
// (never more than the secret's length); they go into currentLine at once,
// for the prompt tests, and leave it again before any log or the scroll-back
// can take them. The first bytes of the secret that a line end, or the end
// of the watch, cuts off are taken for an echo cut short: hidden too.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/program.h"

namespace rumo {

// The secret is sent now: its repetitions are hidden from here on. Only the
// bytes before a first NUL, CR or LF count: that is all the host takes.
void ArmSecretEcho(Program& program, std::string_view secret);
// The host's next prompt has come (or the call has ended): the secret's
// first bytes still held leave currentLine, and nothing more is hidden.
void EndSecretEcho(Program& program);

// What one received byte does: which held bytes to show, what to take off
// currentLine, and where the byte itself goes.
struct EchoStep {
  std::uint8_t releasedFrom = 0;  // held bytes that are no echo after all: the
  std::uint8_t released = 0;      // secret's bytes releasedFrom.., to be shown now
  std::uint8_t cut = 0;           // bytes to take off currentLine's end before the byte goes in
  bool held = false;              // the byte is not shown (yet)
  bool whole = false;             // the byte ends a repetition: it goes nowhere
};

// The matcher alone, for the fuzzer and the tests: b is a received byte that
// goes into currentLine when intoLine. NUL, CR and LF neither continue nor
// break a repetition. Repetitions are found left to right, never overlapping.
[[nodiscard]] EchoStep StepSecretEcho(SecretEcho& echo, std::uint8_t b, bool intoLine);

// For the byte b just taken from the ring, before it is shown or put into
// the line: the step, with the held bytes that are no echo shown, currentLine
// cut and a held byte's slot in the ring wiped.
[[nodiscard]] EchoStep TakeSecretByte(Program& program, std::uint8_t b);

}  // namespace rumo
