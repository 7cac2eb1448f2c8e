// One page of the service settings: the rows of a sub-service's top list or
// of one of its levels, named from the structure file where there is one.
#pragma once

#include <optional>
#include <string>

#include "patrol/service_structure.h"

namespace rumo {

struct RoomSettingsPage {
  const ServiceStructure* structure = nullptr;  // none: rows show their numbers only
  SubService sub = SubService::kForum;
  int level = 0;  // 0 the top list, else the level entered

  // The sub-service is offered (always so without a structure file).
  [[nodiscard]] bool Offered() const;
  // The last row that can be chosen, 1..14.
  [[nodiscard]] int LastRow() const;
  // Row r names a level of the top list.
  [[nodiscard]] bool IsLevel(int r) const;
  // Row r names a room whose settings can be edited.
  [[nodiscard]] bool IsRoom(int r) const;
  [[nodiscard]] std::string Name(int r) const;  // Shift-JIS, empty when unnamed
};

}  // namespace rumo
