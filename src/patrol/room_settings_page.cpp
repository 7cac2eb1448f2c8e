// Rows of a settings page from the structure data.
#include "patrol/room_settings_page.h"

#include <algorithm>

namespace rumo {

bool RoomSettingsPage::Offered() const { return structure == nullptr || structure->MenuNumber(sub) != 0; }

// A list that counts no rooms still gives 1, so the range 1..LastRow() is not empty; IsRoom(1) is
// false there, because it compares with the unclamped count.
int RoomSettingsPage::LastRow() const {
  if (structure == nullptr) return kStructureEntries;
  return std::clamp(structure->List(sub).RoomCount(level), 1, kStructureEntries);
}

bool RoomSettingsPage::IsLevel(int r) const {
  return structure != nullptr && level == 0 && structure->List(sub).Level(r).listed;
}

bool RoomSettingsPage::IsRoom(int r) const {
  if (r < 1 || r > kStructureEntries) return false;
  if (structure == nullptr) return true;
  // In the top list a row within the count can be a level, which has no settings of its own to
  // edit.
  return r <= structure->List(sub).RoomCount(level) && !IsLevel(r);
}

std::string RoomSettingsPage::Name(int r) const {
  if (structure == nullptr) return {};
  return structure->List(sub).RoomName(level, r).Str();
}

}  // namespace rumo
