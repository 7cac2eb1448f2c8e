// The setters follow the host's menus as the readers do: a number opens a
// level or a conference room, "SC" n selects a forum room, "SC2" a board, and
// one "F" leaves each place. Nothing is sent while a stop is raised, so a
// failed room also keeps the "F"s of its level unsent.
#include "patrol/pointers/pointer_setters.h"

#include <string>

#include "config/room_array.h"
#include "dialogue/host_texts.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "patrol/pointers/status_for_pointer.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

// The OLT plaza's menu entry of its board.
constexpr const char* kOltBoardEntry = "3";

void Send(Program& program, int number) {
  static_cast<void>(SendAndWaitPrompt(program, std::to_string(number)));
}

void Leave(Program& program) { static_cast<void>(SendAndWaitPrompt(program, "F")); }

void BackToMainMenu(Program& program) { static_cast<void>(SendAndWaitPrompt(program, "M")); }

// The selection just sent: the pointer from the room's newest number, or
// false with the pointer as it was.
bool TakeNewest(Program& program, std::uint16_t count, std::uint16_t& pointer) {
  if (!StatusForPointer(program)) return false;
  pointer = NewPointer(count, program.dialogue.lastNumber);
  return true;
}

// The room `select` selects: its pointer taken and the room left, or the
// stop raised when its status cannot be read.
void SelectAndTake(Program& program, const std::string& select, std::uint16_t count, std::uint16_t& pointer) {
  static_cast<void>(SendCommand(program, select));
  if (!TakeNewest(program, count, pointer)) {
    gAbortRequested = true;
    return;
  }
  Leave(program);
}

// A forum room selected by "SC" n.
void SetForumRoom(Program& program, int room, std::uint16_t count, std::uint16_t& pointer) {
  SelectAndTake(program, "SC" + std::to_string(room), count, pointer);
}

enum class Opening : std::uint8_t {
  kOpened,    // in the room, at its command prompt
  kLeft,      // the host listed or had nothing, and the room was left again
  kRejected,  // the host does not know the number: still at the list
};

// A conference room opened by its number. A room without data answers with
// the "コマンド" prompt, one that lists at once with its "番号　" header.
Opening OpenConferenceRoom(Program& program, int number) {
  static const std::string listing = Sjis("番号　");
  static_cast<void>(SendCommand(program, std::to_string(number)));
  Opening opening = Opening::kOpened;
  bool atNoDataPrompt = false;
  const auto eachByte = [&](Program& p) -> std::optional<WaitEnd> {
    const ReceptionState& r = p.reception;
    if (StartsWith(r.lastLine.View(), HostText().commandError)) {
      opening = Opening::kRejected;
      return WaitEnd::kMatched;
    }
    if (StartsWith(r.currentLine.View(), listing)) {
      opening = Opening::kLeft;
      return WaitEnd::kMatched;
    }
    return std::nullopt;
  };
  const auto atPrompt = [&](Program& p) -> std::optional<WaitEnd> {
    const std::string_view line = p.reception.currentLine.View();
    if (AtCommandPrompt(line)) return WaitEnd::kMatched;
    if (AtCommandOnlyPrompt(line)) {
      opening = Opening::kLeft;
      atNoDataPrompt = true;
      return WaitEnd::kMatched;
    }
    return std::nullopt;
  };
  const WaitEnd end =
      WaitHost(program, {.afterByte = eachByte, .afterBurst = atPrompt, .answerPaging = true});
  if (end != WaitEnd::kMatched) return Opening::kRejected;
  if (opening == Opening::kRejected) static_cast<void>(WaitPrompt(program));
  if (opening == Opening::kLeft) {
    if (!atNoDataPrompt) static_cast<void>(WaitPrompt(program));
    Leave(program);
  }
  return opening;
}

// A room the host rejects or whose status cannot be read raises the stop.
void SetConferenceRoom(Program& program, int number, std::uint16_t count, std::uint16_t& pointer) {
  switch (OpenConferenceRoom(program, number)) {
    case Opening::kRejected: gAbortRequested = true; return;
    case Opening::kLeft: return;
    case Opening::kOpened: break;
  }
  SelectAndTake(program, "SC", count, pointer);
}

using RoomSetter = void (*)(Program&, int, std::uint16_t, std::uint16_t&);

// Every top entry of the list: a level with its rooms, or a room of level 0.
void SetListPointers(Program& program, const StructureList& list, RoomArray<std::uint16_t>& pointers,
                     std::uint16_t count, RoomSetter setRoom) {
  for (int entry = 1; entry <= list.topCount; ++entry) {
    ClearStop(program);
    const StructureLevel& level = list.Level(entry);
    if (!level.listed) {
      setRoom(program, entry, count, At(pointers, 0, entry));
      continue;
    }
    Send(program, entry);
    for (int room = 1; room <= level.roomCount && !gAbortRequested; ++room) {
      setRoom(program, room, count, At(pointers, entry, room));
    }
    Leave(program);
  }
  BackToMainMenu(program);
  ClearStop(program);
}

}  // namespace

std::uint16_t NewPointer(std::uint16_t count, int lastNumber) {
  return count < lastNumber ? static_cast<std::uint16_t>(lastNumber - count) : 0;
}

void SetForumPointers(Program& program, CurrentService& current, std::uint16_t count) {
  ClearStop(program);
  const std::uint8_t menu = current.structure.MenuNumber(SubService::kForum);
  // An MF forum's list is the CUG's main menu itself.
  if (current.service.kind != kCug || menu != kMfMenuNumber) Send(program, menu);
  SetListPointers(program, current.structure.List(SubService::kForum), current.forum.forumPointer, count,
                  SetForumRoom);
}

void SetConferencePointers(Program& program, CurrentService& current, std::uint16_t count) {
  ClearStop(program);
  Send(program, current.structure.MenuNumber(SubService::kConference));
  SetListPointers(program, current.structure.List(SubService::kConference), current.forum.conferencePointer,
                  count, SetConferenceRoom);
}

void SetOltPointer(Program& program, CurrentService& current, std::uint16_t count) {
  Send(program, current.structure.MenuNumber(SubService::kOlt));
  static_cast<void>(SendAndWaitPrompt(program, kOltBoardEntry));
  SetBoardPointer(program, current, count);
}

void SetBoardPointer(Program& program, CurrentService& current, std::uint16_t count) {
  static_cast<void>(SendCommand(program, "SC2"));
  static_cast<void>(TakeNewest(program, count, current.forum.boardPointer));
  BackToMainMenu(program);
}

}  // namespace rumo
