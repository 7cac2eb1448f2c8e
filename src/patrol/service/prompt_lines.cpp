// A line is complete right after its CR: then lastLine holds it, until the
// next byte hands it to the logs. A line completed after the line was lost
// is not the host's, and no test sees it.
#include "patrol/service/prompt_lines.h"

#include "dialogue/line_loss.h"
#include "dialogue/prompt_tests.h"
#include "platform/utilities/control_bytes.h"

namespace rumo {

WaitEnd WaitPromptLines(Program& program, LineTest eachLine, WaitTest eachByte) {
  const auto afterByte = [&](Program& p) -> std::optional<WaitEnd> {
    const ReceptionState& r = p.reception;
    if (r.previousByte == kCr && !r.lastLine.Empty() && !AfterLineLoss(p)) {
      if (const std::optional<WaitEnd> end = eachLine(r.lastLine.View())) return end;
    }
    if (eachByte) return eachByte(p);
    return std::nullopt;
  };
  const auto atPrompt = [](Program& p) -> std::optional<WaitEnd> {
    if (AtCommandPrompt(p.reception.currentLine.View())) return WaitEnd::kMatched;
    return std::nullopt;
  };
  return WaitHost(program, {.afterByte = afterByte, .afterBurst = atPrompt, .answerPaging = true});
}

}  // namespace rumo
