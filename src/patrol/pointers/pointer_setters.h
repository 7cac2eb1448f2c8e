// The setters of one service's unread pointers: for the forum, the conference
// rooms, the OLT plaza and a board, each room asked for its newest message
// number and its pointer put that many messages before it.
#pragma once

#include <cstdint>

#include "core/program.h"
#include "patrol/service/current_service.h"

namespace rumo {

// How many of the newest messages stay unread, per sub-service; a board
// takes the forum count.
struct PointerCounts {
  std::uint16_t forum = 20;
  std::uint16_t conference = 20;
  std::uint16_t olt = 20;
};

// The pointer that leaves the newest `count` messages of a room unread.
[[nodiscard]] std::uint16_t NewPointer(std::uint16_t count, int lastNumber);

// Each setter starts at the service's main menu (a board's at its board
// menu) and goes back to it with "M". A room that fails leaves the rest of
// its level unsent; the next level starts with the stop cleared.
void SetForumPointers(Program& program, CurrentService& current, std::uint16_t count);
void SetConferencePointers(Program& program, CurrentService& current, std::uint16_t count);
void SetOltPointer(Program& program, CurrentService& current, std::uint16_t count);
void SetBoardPointer(Program& program, CurrentService& current, std::uint16_t count);

}  // namespace rumo
