// What one call changes of the host's world for that caller alone: where the
// service it stands in begins on the place stack, the bookmarks it cleared.
#pragma once

#include <cstddef>
#include <set>

#include "host/service_data.h"

namespace rumo::host {

struct CallState {
  // The depth of the current service's main menu ("M" goes back to it); 0
  // outside every service.
  std::size_t serviceDepth = 0;
  std::set<const Room*> bookmarksCleared;

  [[nodiscard]] bool ShowsBookmark(const Room& room) const {
    return room.bookmark && bookmarksCleared.count(&room) == 0;
  }
};

}  // namespace rumo::host
