// The prompt wait drains each burst completely before it looks for a
// prompt, so a prompt that arrives in pieces is seen only when whole.
#include "dialogue/wait_prompt.h"

#include "dialogue/host_texts.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/send_command.h"
#include "platform/utilities/string_match.h"

namespace rumo {

WaitEnd WaitPromptCapturing(Program& program, CaptureRule capture) {
  bool inputStarted = false;
  // Text input shows no prompt; its instruction line is the sign.
  const auto noteInput = [&inputStarted](Program& p) -> std::optional<WaitEnd> {
    const std::string_view last = p.reception.lastLine.View();
    if (StartsWith(last, HostText().textInputStart) || StartsWith(last, HostText().commentInputStart)) {
      inputStarted = true;
    }
    return std::nullopt;
  };
  const auto atPrompt = [&inputStarted](Program& p) -> std::optional<WaitEnd> {
    if (AtAnyPrompt(p.reception.currentLine.View())) return WaitEnd::kMatched;
    if (inputStarted) return WaitEnd::kTextInput;
    return std::nullopt;
  };
  return WaitHost(program,
                  {.capture = capture, .afterByte = noteInput, .afterBurst = atPrompt, .answerPaging = true});
}

WaitEnd WaitPrompt(Program& program) { return WaitPromptCapturing(program, CaptureRule::kGeneral); }

WaitEnd SendAndWaitPrompt(Program& program, const String255& text) {
  static_cast<void>(SendCommand(program, text));
  return WaitPrompt(program);
}

}  // namespace rumo
