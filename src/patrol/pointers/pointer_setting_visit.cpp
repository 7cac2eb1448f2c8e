// Circles and clubs are entered through their code and password, as the
// patrol enters them, so that "SC2" selects the board of this circle or club
// and not whatever the corner's menu offers under 2; a CUG through the CUG
// corner's code prompt.
#include "patrol/pointers/pointer_setting_visit.h"

#include "dialogue/host_texts.h"
#include "dialogue/host_wait.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "patrol/service/board_entry.h"
#include "patrol/service/prompt_lines.h"
#include "patrol/service/service_entry.h"
#include "patrol/service/structure_capture.h"
#include "patrol/service/structure_set_aside.h"
#include "platform/machine/line_send.h"
#include "platform/utilities/file_tests.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

constexpr std::string_view kPasswordPrompt = "PASSWORD";

// "J CUG" up to the corner's code prompt; the code, whose echo comes with
// the host's answer; the password when "PASSWORD" is asked; and on to the
// CUG's command prompt. A CUG without a password reaches the prompt without
// the question. The wait ends as every host wait does (a stop, a lost line,
// the host's silence), and a code or password the host refuses ends it with
// the stop raised.
bool EnterCug(Program& program, const CurrentService& current) {
  static const std::string wrongPassword = Sjis("パスワードが間違っています");
  if (SendAndWaitPrompt(program, "J CUG") != WaitEnd::kMatched) return false;
  if (!StartsWith(program.reception.currentLine.View(), HostText().cugPrompt)) {
    gAbortRequested = true;  // no CUG corner
    return false;
  }
  if (LineGoneOrStopped(program)) return false;
  SendLine(program.machine, String255(current.service.code.View()));
  bool asked = false;
  const auto eachLine = [&](std::string_view line) -> std::optional<WaitEnd> {
    if (StartsWith(line, HostText().commandError) || StartsWith(line, wrongPassword)) {
      gAbortRequested = true;
      return WaitEnd::kStop;
    }
    return std::nullopt;
  };
  const auto eachByte = [&](Program& p) -> std::optional<WaitEnd> {
    if (!asked && StartsWith(p.reception.currentLine.View(), kPasswordPrompt)) {
      asked = true;
      static_cast<void>(SendSecret(p, current.service.servicePassword.View()));
    }
    return std::nullopt;
  };
  return WaitPromptLines(program, eachLine, eachByte) == WaitEnd::kMatched && !gAbortRequested;
}

// A BBS's menu is read by its structure capture when the file is missing.
bool EnterBbs(Program& program, const CurrentService& current) {
  if (FileExists(ServiceStructurePath(program, current))) {
    EntryLines ignored;
    return EnterService(program, current, ignored);
  }
  const std::string_view code = current.service.code.View();
  static_cast<void>(SendCommand(program, "J " + std::string(code)));
  CaptureBoardStructure(program, code);
  return !gAbortRequested;
}

// Whether the host let the service in, at its main menu (a board's menu for
// a BBS, circle or club).
bool Enter(Program& program, CurrentService& current) {
  switch (current.service.kind) {
    case kCircle: return EnterCircle(program, current);
    case kClub: return EnterClub(program, current);
    case kBbs: return EnterBbs(program, current);
    case kCug: return EnterCug(program, current);  // the program never writes a CUG's structure file
    default: break;
  }
  EntryLines mainMenu;
  if (!EnterService(program, current, mainMenu)) return false;
  if (!FileExists(ServiceStructurePath(program, current))) {
    CaptureSigStructure(program, current.service.code.View(), mainMenu);
  }
  return true;
}

void RunSetters(Program& program, CurrentService& current, const PointerCounts& counts) {
  switch (current.service.kind) {
    case kClub:
      // A club's menu offers its board under 1, as its board reader goes in.
      static_cast<void>(SendAndWaitPrompt(program, "1"));
      [[fallthrough]];
    case kCircle:
    case kBbs: SetBoardPointer(program, current, counts.forum); return;
    default: break;
  }
  const ServiceStructure& s = current.structure;
  if (s.MenuNumber(SubService::kForum) != 0) SetForumPointers(program, current, counts.forum);
  if (s.MenuNumber(SubService::kConference) != 0) SetConferencePointers(program, current, counts.conference);
  if (s.MenuNumber(SubService::kOlt) != 0) SetOltPointer(program, current, counts.olt);
}

}  // namespace

void PointerSettingVisit(Program& program, CurrentService& current, int recordNumber,
                         const PointerCounts& counts) {
  LoadCurrentService(program, current, recordNumber);
  StatusRight(program.machine, current.service.code.View());
  if (current.service.kind <= kCug) static_cast<void>(SetAsideBrokenStructure(program, current));
  if (current.service.kind <= kCug && Enter(program, current)) {
    LoadServiceStructure(program, current);
    RunSetters(program, current, counts);
  }
  StoreCurrentService(program, current);
  StatusRight(program.machine, "");
}

}  // namespace rumo
