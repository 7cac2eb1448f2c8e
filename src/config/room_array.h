// Per-room arrays of the service records: level a = 0..14, room b = 1..14,
// element [a][b] at index 14 x a + (b - 1). An index outside the ranges is
// a broken invariant and stops the program (std::array::at).
#pragma once

#include <array>
#include <cstddef>

namespace rumo {

inline constexpr int kLevels = 15;
inline constexpr int kRoomsPerLevel = 14;
inline constexpr std::size_t kRoomCells = kLevels * kRoomsPerLevel;

constexpr bool ValidRoom(int level, int room) {
  return level >= 0 && level < kLevels && room >= 1 && room <= kRoomsPerLevel;
}

constexpr std::size_t RoomIndex(int level, int room) {
  return static_cast<std::size_t>(level * kRoomsPerLevel + (room - 1));
}

template <typename T>
using RoomArray = std::array<T, kRoomCells>;

template <typename T>
T& At(RoomArray<T>& cells, int level, int room) {
  return cells.at(ValidRoom(level, room) ? RoomIndex(level, room) : kRoomCells);
}
template <typename T>
const T& At(const RoomArray<T>& cells, int level, int room) {
  return cells.at(ValidRoom(level, room) ? RoomIndex(level, room) : kRoomCells);
}

}  // namespace rumo
