// ServiceStructure: what a service's structure file says about its menus on
// the host, read once and shared by the visit, the readers, the pointer
// setting, the settings screens and the log viewer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/utilities/short_string.h"

namespace rumo {

// The sub-services a main menu can offer, in the order of the "[@SERVICE="
// fields and of the settings pages. The first four have lists.
enum class SubService : std::uint8_t { kForum, kConference, kOsl, kLibrary, kOlt };
inline constexpr int kSubServices = 5;
inline constexpr int kListedSubServices = 4;

// Entries of a list, levels and rooms of a level are all numbered 1..14;
// other numbers are never stored.
inline constexpr int kStructureEntries = 14;
// A menu number that selects the MF variant of a CUG's forum.
inline constexpr std::uint8_t kMfMenuNumber = 99;

using StructureName = ShortString<36>;
using StructureNames = std::array<StructureName, kStructureEntries>;  // entry n at [n - 1]
using ServiceTitle = ShortString<50>;

// The name of entry n, empty for an n outside 1..14.
[[nodiscard]] const StructureName& NameAt(const StructureNames& names, int n);

struct StructureLevel {
  bool listed = false;         // a header of this level exists: the top entry is a level, not a room
  bool roomsFound = false;     // its header stands exactly so, and roomNames were read under it
  std::uint8_t roomCount = 0;  // 0..14, the last item listed under the header
  StructureNames roomNames{};
};

// The list of one sub-service: its top entries and the levels among them.
struct StructureList {
  StructureNames topNames{};
  std::uint8_t topCount = 0;                               // 0..14, the last item listed at the top
  std::array<StructureLevel, kStructureEntries> levels{};  // level n at [n - 1]

  // Level n (1..14); any other n reads as a level that is not listed.
  [[nodiscard]] const StructureLevel& Level(int n) const;
  // The count of level 0 (the top) or of level 1..14; 0 for other levels.
  [[nodiscard]] int RoomCount(int level) const;
  // Room r of level 0 (a top entry) or of level 1..14; empty outside.
  [[nodiscard]] const StructureName& RoomName(int level, int room) const;
};

struct ServiceStructure {
  ServiceTitle title;                                    // empty without a "[@NAME=" line
  std::array<std::uint8_t, kSubServices> menuNumbers{};  // 0 = not offered, 99 = MF
  std::array<StructureList, kListedSubServices> lists{};
  std::array<std::uint8_t, kStructureEntries> mfRooms{};  // room numbers 1..14, 0 behind the last

  [[nodiscard]] std::uint8_t MenuNumber(SubService s) const {
    return menuNumbers[static_cast<std::size_t>(s)];
  }
  // The list of the forum, conference rooms, OSL or library; the OLT plaza
  // has none and reads as an empty list.
  [[nodiscard]] const StructureList& List(SubService s) const;
  [[nodiscard]] bool HasMfRooms() const;
};

}  // namespace rumo
