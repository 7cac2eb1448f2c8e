// The forum and conference tables of the records.
#include "patrol/readers/room_family.h"

#include <algorithm>

namespace rumo {

RoomTables TablesOf(CurrentService& current, const RoomFamily& family) {
  ServiceRecord& s = current.service;
  ForumRecord& f = current.forum;
  if (family.sub == SubService::kConference) {
    return {s.conferenceInterval, s.conferenceAction, f.conferencePointer, f.conferenceLastRead};
  }
  return {s.forumInterval, s.forumAction, f.forumPointer, f.forumLastRead};
}

}  // namespace rumo
