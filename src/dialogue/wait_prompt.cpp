// The prompt wait drains each burst completely before it looks for a
// prompt, so a prompt that arrives in pieces is seen only when whole.
#include "dialogue/wait_prompt.h"

#include "dialogue/host_texts.h"
#include "dialogue/host_wait.h"
#include "dialogue/process_received_byte.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/send_command.h"
#include "platform/string_match.h"

namespace rumo {
namespace {

// Text input shows no prompt; its instruction line is the sign.
bool EntersTextInput(std::string_view line) {
  return StartsWith(line, HostText().textInputStart) || StartsWith(line, HostText().commentInputStart);
}

}  // namespace

void WaitPrompt(Program& program) {
  const ReceptionState& r = program.reception;
  const ReceiveRing& ring = program.machine.line.ring;
  HostWatch watch = StartHostWatch(program);
  bool inputStarted = false;
  for (;;) {
    PollReceptionKeys(program);
    while (!ring.Empty()) {
      ProcessReceivedByte(program);
      if (StartsWith(r.currentLine.View(), HostText().pagingPrompt)) SendCommand(program, String255());
      if (EntersTextInput(r.lastLine.View())) inputStarted = true;
    }
    if (AtAnyPrompt(r.currentLine.View()) || inputStarted || gAbortRequested) break;
    if (!AwaitHost(program, watch)) break;
  }
  ConsumeStop(program);
}

void SendAndWaitPrompt(Program& program, const String255& text) {
  SendCommand(program, text);
  WaitPrompt(program);
}

}  // namespace rumo
