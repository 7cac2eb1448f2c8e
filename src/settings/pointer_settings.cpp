// The pages are those of the service settings, with a pointer in place of
// the interval; a pointer is typed as a number of the field's range.
#include "settings/pointer_settings.h"

#include <optional>
#include <string>

#include "config/forum_record.h"
#include "config/record_file.h"
#include "config/service_record.h"
#include "core/program.h"
#include "patrol/structure/structure_file.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "settings/room_settings_page.h"
#include "settings/service_settings_list.h"
#include "widgets/line_edit.h"
#include "widgets/menu_cursor.h"
#include "widgets/menu_loop.h"
#include "widgets/menu_text.h"
#include "widgets/setting_field.h"

namespace rumo {
namespace {

// Shows the unread pointers of a service and takes new ones typed as numbers. For a service chosen
// in the list, the open lambda reads its records and structure and passes its ForumRecord to
// ForumPointers for SIG, VAP and CUG, or to BoardPointers for the other kinds. Both change that
// copy in place through EditPointer. The lambda writes the copy back after either returns, so
// leaving with ESC keeps the pointers typed.
constexpr int kRowsX = 25;
constexpr int kBarWidth = 48;

std::string Pointer(std::uint16_t value) {
  std::string text = ":";
  text += RightAlign(value, 4).View();
  return text;
}

// The OLT page has a single pointer, boardPointer, and would wrongly land in the default case
// here, so the callers deal with that page first.
RoomArray<std::uint16_t>& PointersOf(ForumRecord& forum, SubService sub) {
  switch (sub) {
    case SubService::kConference: return forum.conferencePointer;
    case SubService::kOsl: return forum.oslPointer;
    case SubService::kLibrary: return forum.libraryPointer;
    default: return forum.forumPointer;
  }
}

// An empty text keeps the pointer, a text that is not a number clears it
// (the zero pointer guard then asks before a visit), and a number beyond the
// field is refused.
void EditPointer(Machine& machine, std::uint16_t& pointer) {
  const String255 typed = BoxedLineEdit(machine, 23, 17, 7, std::to_string(pointer));
  if (typed.Empty()) return;
  const std::string_view text = typed.View();
  // Two range checks tell a number that is too large from a text that is no number: 70000 fails
  // the first and passes the second, so the pointer stays, while "abc" fails both and gives 0.
  if (const auto value = DecimalInRange(text, 0, 0xFFFF)) {
    pointer = static_cast<std::uint16_t>(*value);
  } else if (!DecimalInRange(text, 0, 0xFFFFFFFF)) {
    pointer = 0;
  }
}

void ShowRow(Screen& screen, int r, std::string_view name, std::string_view value) {
  std::string head = r < 10 ? " " : "";
  head += std::to_string(r) + ": ";
  WriteText(screen, kRowsX, r + 1, head + PadRight(name, 36).Str() + std::string(value), kWhite);
}

void ShowPage(Screen& screen, ForumRecord& forum, const RoomSettingsPage& page) {
  if (!ShowRoomPageHead(screen, page, kRowsX, kBarWidth + 1)) return;
  if (page.sub == SubService::kOlt) {
    WriteText(screen, kRowsX, 2, Sjis(" 1:ＯＬＴ広場"), kWhite);
    WriteText(screen, 64, 2, Pointer(forum.boardPointer), kWhite);
    return;
  }
  const RoomArray<std::uint16_t>& pointers = PointersOf(forum, page.sub);
  for (int r = 1; r <= kStructureEntries; ++r) {
    // A level has no pointer of its own in this column; its rooms' pointers are on the page that
    // Return opens.
    ShowRow(screen, r, page.Name(r), page.IsLevel(r) ? Sjis(":階層") : Pointer(At(pointers, page.level, r)));
  }
}

void ForumPointers(Machine& machine, ForumRecord& forum, const ServiceStructure* structure) {
  Screen& screen = machine.screen;
  RoomSettingsPage page{.structure = structure};
  int row = 1;
  PageStep step = PageStep::kMoved;
  do {
    // Drawn anew before each key, since the last one may have changed the page, the level or a
    // pointer.
    ShowPage(screen, forum, page);
    const Key key = ReadKeyOnBar(machine, kRowsX, row + 1, kBarWidth);
    // The page steps see the key first: Return on a level row is used up there, so a Return that
    // comes back as kOther is meant for a pointer.
    step = StepRoomPage(key, page, row);
    if (step == PageStep::kOther && key.byte == kCr && page.sub == SubService::kOlt && page.Offered()) {
      EditPointer(machine, forum.boardPointer);
    } else if (step == PageStep::kOther && key.byte == kCr && page.Offered() && page.IsRoom(row)) {
      EditPointer(machine, At(PointersOf(forum, page.sub), page.level, row));
    }
  } while (step != PageStep::kLeave);
}

void BoardPointers(Machine& machine, ForumRecord& forum, std::uint8_t kind) {
  Screen& screen = machine.screen;
  const bool club = kind == kClub;
  const std::string name = kind == kCircle ? "サークル" : club ? "クラブ" : "掲示板";
  WriteText(screen, 40, 0, Sjis("  " + name + "  "), kWhite);
  const auto draw = [&](const PagedCursor&) {
    WriteText(screen, kRowsX, 2, Sjis(" 1:" + name + (club ? "掲示板" : "")), kWhite);
    WriteText(screen, 64, 2, Pointer(forum.boardPointer), kWhite);
    if (club) {
      WriteText(screen, kRowsX, 3, Sjis(" 2:クラブライブラリィ"), kWhite);
      WriteText(screen, 64, 3, Pointer(At(forum.libraryPointer, 0, 1)), kWhite);
    }
  };
  const auto choose = [&](const PagedCursor& cursor) {
    // Row 1 exists for clubs alone; their library uses the first pointer of the top list.
    EditPointer(machine, cursor.row == 0 ? forum.boardPointer : At(forum.libraryPointer, 0, 1));
    return MenuAnswer::kStay;
  };
  PagedCursor cursor;
  MenuLoop(machine, {.x = kRowsX, .y = 2, .barWidth = kBarWidth, .rows = club ? 2 : 1}, cursor,
           {.draw = draw, .choose = choose});
}

}  // namespace

void PointerSettings(Program& program) {
  const ConfigFileNames& files = program.config.files;
  std::optional<RecordFile> frm = RecordFile::Open(files.frm, RecordFile::Access::kRead);
  // Opened just to learn whether it can be; the records are read and written by file name later.
  if (!frm) return;
  frm->Close();
  const auto open = [&](std::size_t n) {
    const auto service = ReadRecordAt<ServiceRecord>(files.sev, n);
    auto forum = ReadRecordAt<ForumRecord>(files.frm, n);
    const std::optional<ServiceStructure> structure =
        LoadStructureFile(StructureFilePath(program.config.config.wallDir.View(), service.code.View()));
    Machine& machine = program.machine;
    DrawFrame(machine.screen, 24, 1, 15, 50, kFrameColour);
    if (service.kind == kSig || service.kind == kVap || service.kind == kCug) {
      // Without a structure file the page gets a null pointer and shows numbered rows without
      // names.
      ForumPointers(machine, forum, structure ? &*structure : nullptr);
    } else {
      BoardPointers(machine, forum, service.kind);
    }
    DrawFrame(machine.screen, 24, 1, 15, 50, kEraseColour);
    // Twelve columns cover the widest title, the circle's: four double-width characters with two
    // spaces on either side.
    WriteText(machine.screen, 40, 0, std::string(12, ' '), kWhite);
    WriteRecordAt(files.frm, n, forum);
  };
  static_cast<void>(RunServiceSettingsList(program, open));
}

}  // namespace rumo
