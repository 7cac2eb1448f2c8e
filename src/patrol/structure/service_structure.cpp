// Bounded access to the structure tables: numbers from files and loops
// outside 1..14 read as empty entries instead of reaching past a table.
#include "patrol/structure/service_structure.h"

#include <algorithm>

namespace rumo {
namespace {

constexpr bool InTable(int n) { return n >= 1 && n <= kStructureEntries; }

}  // namespace

const StructureName& NameAt(const StructureNames& names, int n) {
  static const StructureName kNone;
  return InTable(n) ? names[static_cast<std::size_t>(n - 1)] : kNone;
}

const StructureLevel& StructureList::Level(int n) const {
  static const StructureLevel kNone;
  return InTable(n) ? levels[static_cast<std::size_t>(n - 1)] : kNone;
}

int StructureList::RoomCount(int level) const { return level == 0 ? topCount : Level(level).roomCount; }

const StructureName& StructureList::RoomName(int level, int room) const {
  return NameAt(level == 0 ? topNames : Level(level).roomNames, room);
}

const StructureList& ServiceStructure::List(SubService s) const {
  static const StructureList kNone;
  const auto i = static_cast<std::size_t>(s);
  return i < lists.size() ? lists[i] : kNone;
}

bool ServiceStructure::HasMfRooms() const {
  return std::ranges::any_of(mfRooms, [](std::uint8_t r) { return r != 0; });
}

}  // namespace rumo
