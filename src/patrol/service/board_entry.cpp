// The corner's menu is read to its prompt before anything more is sent:
// by the structure capture when the file is missing, else by a prompt wait.
#include "patrol/service/board_entry.h"

#include "dialogue/secret_echo.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "patrol/service/prompt_lines.h"
#include "patrol/service/structure_capture.h"
#include "platform/utilities/file_tests.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

struct BoardEntryTexts {
  std::string ownerMenu = Sjis("　２．主");
  std::string wrongPassword = Sjis("パスワードが間違っています");
  std::string passwordPrompt = "PASSWORD:";
};

const BoardEntryTexts& Texts() {
  static const BoardEntryTexts texts;
  return texts;
}

// The corner's menu, up to its prompt.
void EnterCorner(Program& program, const CurrentService& current, const char* command) {
  static_cast<void>(SendCommand(program, command));
  if (FileExists(ServiceStructurePath(program, current))) {
    static_cast<void>(WaitPrompt(program));
  } else {
    CaptureBoardStructure(program, current.service.code.View());
  }
}

// The corner's choice, then the code, then the password when asked, up to
// the board's prompt. Returns whether the circle owner's menu came.
bool GiveCode(Program& program, const CurrentService& current, const char* choice) {
  static_cast<void>(SendCommand(program, choice));
  static_cast<void>(WaitPrompt(program));
  static_cast<void>(SendCommand(program, String255(current.service.code.View())));
  bool ownerMenu = false;
  const auto eachLine = [&](std::string_view line) -> std::optional<WaitEnd> {
    if (StartsWith(line, Texts().ownerMenu)) ownerMenu = true;
    if (StartsWith(line, Texts().wrongPassword)) {
      gAbortRequested = true;
      return WaitEnd::kStop;
    }
    return std::nullopt;
  };
  const auto eachByte = [&](Program& p) -> std::optional<WaitEnd> {
    if (StartsWith(p.reception.currentLine.View(), Texts().passwordPrompt)) {
      static_cast<void>(SendSecret(p, current.service.servicePassword.View()));
    }
    return std::nullopt;
  };
  static_cast<void>(WaitPromptLines(program, eachLine, eachByte));
  EndSecretEcho(program);  // the board's prompt has come
  return ownerMenu;
}

}  // namespace

bool EnterCircle(Program& program, CurrentService& current) {
  ClearStop(program);
  EnterCorner(program, current, "J CIRCLE");
  if (current.service.boardInterval == 0) return false;
  if (GiveCode(program, current, "2")) static_cast<void>(SendAndWaitPrompt(program, "1"));
  return !gAbortRequested;
}

bool EnterClub(Program& program, CurrentService& current) {
  EnterCorner(program, current, "J CLUB");
  if (current.service.boardInterval == 0 && At(current.service.libraryInterval, 0, 1) == 0) return false;
  static_cast<void>(GiveCode(program, current, "4"));
  return !gAbortRequested;
}

}  // namespace rumo
