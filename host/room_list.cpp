// The lists of levels and rooms. An empty library entry is answered at the
// list itself: its header, then the host's no-data line.
#include "host/room_list.h"

#include <optional>

#include "host/host_commands.h"
#include "host/host_texts.h"
#include "host/library_place.h"
#include "host/menu_lines.h"
#include "host/menu_place.h"
#include "host/session.h"
#include "host/writing_place.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// The entry a command numbers (1-based), or nullptr.
const Room* EntryOf(const std::vector<Room>& entries, std::string_view text) {
  // With three entries "3" gives entries[2], while "0", "4" and text that is no number give
  // nullptr. The result points into entries and is good only as long as they stay in place.
  const std::optional<int> number = CommandNumber(text);
  if (!number || *number < 1 || static_cast<std::size_t>(*number) > entries.size()) return nullptr;
  return &entries[static_cast<std::size_t>(*number - 1)];
}

std::string FramedName(const std::string& name) { return Sjis("　＝＝＝") + name + Sjis("＝＝＝"); }

// One class serves the top list and the levels below it, since a level opens as another list of
// the same kind. Commands are tried in a fixed order, the list's own before the service's, and
// each branch ends in a new place, a new prompt or a service command's own answer.
class RoomListPlace final : public Place {
 public:
  RoomListPlace(RoomKind kind, std::string title, const std::vector<Room>& entries)
      : kind_(kind), title_(std::move(title)), entries_(entries) {}

  void Enter(Session& session) override {
    session.Show("");
    session.Show(title_);
    std::vector<std::string> names;
    // The order of entries_ is the numbering the caller sees, and EntryOf counts the same way.
    for (const Room& entry : entries_) names.push_back(entry.name);
    for (const std::string& line : PackedLines(names)) session.Show(line);
    session.Show("");
    AskCommand(session);
  }

  void OnLine(Session& session, std::string_view line) override {
    const std::string command = UpperAscii(line);
    if (command.empty()) {
      AskCommand(session);
    } else if (const Room* entry = EntryOf(entries_, command)) {
      Open(session, *entry);
    } else if (const Room* room = kind_ == RoomKind::kForum && command.rfind("SC", 0) == 0
                                      ? EntryOf(entries_, std::string_view(command).substr(2))
                                      : nullptr;
               room != nullptr && !room->IsLevel()) {
      // Selected, so the room opens with its status line instead of its menu. A level cannot be
      // selected: "SC2" on one falls through to the branches below.
      session.Push(MakeRoom(kind_, *room, true));
    } else if (const Room* target = WritableEntry(command)) {
      session.Push(MakeWriting(*target));
    } else if (!AnswerServiceCommand(session, command)) {
      session.Show(Sjis(kWrongCommand));
      AskCommand(session);
    }
  }

 private:
  void Open(Session& session, const Room& entry) {
    // Levels are sorted out first, whatever the kind, because they hold only rooms and have no
    // messages or files to open.
    if (entry.IsLevel()) {
      session.Push(MakeRoomList(kind_, FramedName(entry.name), entry.rooms));
    } else if (kind_ != RoomKind::kLibrary) {
      session.Push(MakeRoom(kind_, entry, false));
    } else if (entry.files.empty()) {
      // No place is pushed for an empty entry, so the prompt has to come from here; the other
      // branches leave it to the place they push.
      ShowEmptyLibrary(session);
      AskCommand(session);
    } else {
      session.Push(MakeLibrary(FramedName(entry.name), entry.files));
    }
  }

  // The room "W" + its number writes into: forum and conference rooms only.
  [[nodiscard]] const Room* WritableEntry(const std::string& command) const {
    if ((kind_ != RoomKind::kForum && kind_ != RoomKind::kConference) || command.rfind('W', 0) != 0) {
      return nullptr;
    }
    // "W2" looks up entry 2; a level gives nullptr, as nothing can be written into it.
    const Room* room = EntryOf(entries_, std::string_view(command).substr(1));
    return room != nullptr && !room->IsLevel() ? room : nullptr;
  }

  RoomKind kind_;
  std::string title_;
  // Only a reference: the list of a level refers to the rooms vector inside its parent entry, so
  // the data must not move or change while a list is open.
  const std::vector<Room>& entries_;
};

}  // namespace

std::unique_ptr<Place> MakeRoomList(RoomKind kind, std::string title, const std::vector<Room>& entries) {
  return std::make_unique<RoomListPlace>(kind, std::move(title), entries);
}

}  // namespace rumo::host
