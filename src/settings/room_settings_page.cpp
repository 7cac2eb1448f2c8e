// Rows of a settings page from the structure data.
#include "settings/room_settings_page.h"

#include <algorithm>

#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/menu_cursor.h"

namespace rumo {

// Tells which rows of a settings page exist and what they stand for, and moves page, level and row
// by key. Without a structure each sub-service counts as offered and its rows as unnamed rooms.
bool RoomSettingsPage::Offered() const { return structure == nullptr || structure->MenuNumber(sub) != 0; }

int RoomSettingsPage::LastRow() const {
  if (!Offered() || sub == SubService::kOlt) return 1;
  if (structure == nullptr) return kStructureEntries;
  // At least 1, so the cursor has a row even in an empty list; IsRoom then says that this row is
  // no room.
  return std::clamp(structure->List(sub).RoomCount(level), 1, kStructureEntries);
}

bool RoomSettingsPage::IsLevel(int r) const {
  // Levels are found in the top list alone, so they do not nest.
  return structure != nullptr && level == 0 && structure->List(sub).Level(r).listed;
}

bool RoomSettingsPage::IsRoom(int r) const {
  if (r < 1 || r > kStructureEntries) return false;
  if (structure == nullptr) return true;
  return r <= structure->List(sub).RoomCount(level) && !IsLevel(r);
}

std::string RoomSettingsPage::Name(int r) const {
  if (structure == nullptr) return {};
  return structure->List(sub).RoomName(level, r).Str();
}

bool ShowRoomPageHead(Screen& screen, const RoomSettingsPage& page, int x, int width) {
  constexpr int kTitleX = 40;
  constexpr int kTitleWidth = 10;
  const std::string_view title = kSubServiceTitles[static_cast<std::size_t>(page.sub)];
  WriteText(screen, kTitleX, 0, PadRight(Sjis(title), kTitleWidth).View(), kWhite);
  for (int y = 2; y <= 15; ++y) WriteText(screen, x, y, std::string(width, ' '), kWhite);
  if (page.Offered()) return true;
  WriteText(screen, 34, 8, Sjis("このサービスは提供されていません"), kWhite);
  return false;
}

PageStep StepRoomPage(Key key, RoomSettingsPage& page, int& row) {
  const std::uint8_t byte = key.byte;
  // Tested first, because ESC inside a level goes back instead of leaving.
  if (byte == kEsc && page.level == 0) return PageStep::kLeave;
  if (byte == kEsc || byte == kBs || (byte == kCr && page.Offered() && page.IsLevel(row))) {
    page.level = byte == kCr ? row : 0;
    row = 1;
    return PageStep::kMoved;
  }
  if (!key.IsProgramKey()) return PageStep::kOther;
  const int sub = StepColumn(key, static_cast<int>(page.sub), 0, kSubServices - 1);
  // At the first or last page the column stays the same, and the key goes on to the row step.
  if (sub != static_cast<int>(page.sub)) {
    page.sub = static_cast<SubService>(sub);
    // The level belonged to the old sub-service's list and means nothing in the new one.
    page.level = 0;
    row = 1;
  } else {
    row = StepRow(key, row, 1, page.LastRow());
  }
  return PageStep::kMoved;
}

}  // namespace rumo
