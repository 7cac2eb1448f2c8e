// "J USERS": the users' profiles. "1", "4", "1" lead through the profile
// menus to writing one's own, line by line up to "..", which "G" stores;
// "2" asks for IDs, and "RB" + an ID shows that user's profile.
#pragma once

namespace rumo::host {

class Session;

// Enters the profile service from wherever the caller stands; "M" comes back
// to its menu.
void OpenProfiles(Session& session);

}  // namespace rumo::host
