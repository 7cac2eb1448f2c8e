// Per-room arrays of the service records: level a = 0..14, room b = 1..14,
// element [a][b] at index 14 x a + (b - 1). An index outside the ranges is
// a broken invariant: the program stops with a report naming the field and
// the index.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace rumo {

inline constexpr int kLevels = 15;
inline constexpr int kRoomsPerLevel = 14;
inline constexpr std::size_t kRoomCells = std::size_t{kLevels} * kRoomsPerLevel;

constexpr bool ValidRoom(int level, int room) {
  return level >= 0 && level < kLevels && room >= 1 && room <= kRoomsPerLevel;
}

constexpr std::size_t RoomIndex(int level, int room) {
  return static_cast<std::size_t>(level) * kRoomsPerLevel + static_cast<std::size_t>(room - 1);
}

template <typename T>
using RoomArray = std::array<T, kRoomCells>;

[[noreturn]] void RoomOutOfRange(std::string_view field, int level, int room);

template <typename T>
T& At(RoomArray<T>& cells, int level, int room, std::string_view field = "room array") {
  if (!ValidRoom(level, room)) RoomOutOfRange(field, level, room);
  return cells[RoomIndex(level, room)];
}
template <typename T>
const T& At(const RoomArray<T>& cells, int level, int room, std::string_view field = "room array") {
  if (!ValidRoom(level, room)) RoomOutOfRange(field, level, room);
  return cells[RoomIndex(level, room)];
}

}  // namespace rumo
