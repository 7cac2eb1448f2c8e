// Every wait here ends on STOP, a lost line and the host's silence, and the
// command then ends with the stop kept for the run. The question's wait also
// ends at the host's command prompt: a file or part the host does not offer
// is answered there, and waiting on would only end in the silence hang-up.
#include "pad/run/pad_download_command.h"

#include <string>

#include "dialogue/host_texts.h"
#include "dialogue/host_wait.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "pad/run/pad_block.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "programs/quick_van_choice.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

const std::string_view kJumpLine = BlockLinePrefix(PadBlockLine::kJump);
const std::string_view kOslLine = BlockLinePrefix(PadBlockLine::kOsl);
const std::string_view kNoLine = BlockLinePrefix(PadBlockLine::kNo);
// The protocol menu's Quick VAN line: "　３．Ｑｕｉ..." holds its number in
// bytes 3 and 4 and "Ｑｕｉ" in bytes 7 to 12.
constexpr std::size_t kMenuNumberAt = 2;
constexpr std::size_t kQuickVanNameAt = 6;
constexpr std::uint8_t kUsualQuickVanEntry = 2;

// Until currentLine begins with prompt, looked at once the ring is drained.
WaitEnd WaitForPrompt(Program& program, const std::string& prompt) {
  const auto seen = [&](Program& p) -> std::optional<WaitEnd> {
    if (StartsWith(p.reception.currentLine.View(), prompt)) return WaitEnd::kMatched;
    return std::nullopt;
  };
  return WaitHost(program, {.afterBurst = seen});
}

// The host's question whether to download, or its command prompt instead
// when it offers no such file or part.
struct Question {
  bool asked = false;
  WaitEnd end = WaitEnd::kMatched;
};
Question WaitForQuestion(Program& program) {
  static const std::string question = Sjis("よろしいですか");
  Question result;
  const auto seen = [&](Program& p) -> std::optional<WaitEnd> {
    const std::string_view current = p.reception.currentLine.View();
    result.asked = StartsWith(current, question);
    if (result.asked || AtCommandPrompt(current)) return WaitEnd::kMatched;
    return std::nullopt;
  };
  result.end = WaitHost(program, {.afterBurst = seen});
  return result;
}

// The protocol menu up to its prompt; the Quick VAN entry's number, or the
// usual one when the menu has none.
struct ProtocolChoice {
  std::uint8_t number = kUsualQuickVanEntry;
  WaitEnd end = WaitEnd::kMatched;
};
ProtocolChoice WaitForProtocolMenu(Program& program) {
  static const std::string quickVanName = Sjis("Ｑｕｉ");
  static const std::string prompt = Sjis("プロトコル=");
  ProtocolChoice choice;
  const auto eachLine = [&](Program& p) -> std::optional<WaitEnd> {
    const std::string_view last = p.reception.lastLine.View();
    if (last.size() > kQuickVanNameAt && last.substr(kQuickVanNameAt, quickVanName.size()) == quickVanName) {
      choice.number = static_cast<std::uint8_t>(FullWidthDigit(last.substr(kMenuNumberAt)));
    }
    return std::nullopt;
  };
  const auto atPrompt = [&](Program& p) -> std::optional<WaitEnd> {
    if (StartsWith(p.reception.currentLine.View(), prompt)) return WaitEnd::kMatched;
    return std::nullopt;
  };
  choice.end = WaitHost(program, {.afterByte = eachLine, .afterBurst = atPrompt});
  return choice;
}

// Up to the end of the line that starts the transfer and not one byte
// further: what follows it is the protocol's, for the receiver.
WaitEnd WaitForTransferStart(Program& program) {
  const auto completed = [&](Program& p) -> std::optional<WaitEnd> {
    if (StartsWith(p.reception.lastLine.View(), HostText().transferStart)) return WaitEnd::kMatched;
    return std::nullopt;
  };
  return WaitHost(program, {.afterByte = completed});
}

}  // namespace

void DownloadCommand(PadRun& run, std::string_view /*line*/) {
  static const std::string afterTransfer = Sjis("リターンキーを押して下さい=");
  Program& program = run.program;
  PadRunState& state = run.state;
  ForgetPlace(state);
  const auto header = [&](std::string_view text) {
    if (text.starts_with(kJumpLine)) {
      TakeTwoItems(text.substr(kJumpLine.size()), state.currentService, state.menuItem);
    } else if (text.starts_with(kOslLine)) {
      TakeTwoItems(text.substr(kOslLine.size()), state.roomA, state.roomB);
    } else if (text.starts_with(kNoLine)) {
      TakeTwoItems(text.substr(kNoLine.size()), state.entryA, state.entryB);
    }
  };
  if (!ReadHeader(run, kNoLine, header)) return;
  GoToMenuItem(run);
  SendStep(program, RemoveBlanks(state.roomA.View()).View());
  if (!state.roomB.Empty()) SendStep(program, RemoveBlanks(state.roomB.View()).View());
  static_cast<void>(SendCommand(program, "3"));
  static_cast<void>(WaitPrompt(program));
  SendStep(program, state.entryA.View());
  static_cast<void>(SendCommand(program, state.entryB));
  const Question question = WaitForQuestion(program);
  if (question.end != WaitEnd::kMatched) return;
  if (!question.asked) return SendStep(program, "M");
  static_cast<void>(SendCommand(program, "Y"));
  const ProtocolChoice protocol = WaitForProtocolMenu(program);
  if (protocol.end != WaitEnd::kMatched) return;
  static_cast<void>(SendCommand(program, ByteToText(protocol.number)));
  if (WaitForTransferStart(program) != WaitEnd::kMatched) return;
  static_cast<void>(ReceiveByQuickVan(program));
  // Not the paging prompt it begins like: answered here, once, and awaited
  // so the engine does not answer it.
  if (WaitForPrompt(program, afterTransfer) != WaitEnd::kMatched) return;
  SendStep(program, "");
  SendStep(program, "M");
}

}  // namespace rumo
