// Entering services: "J" with a code or a corner's name, the corners of
// circles, clubs and CUGs with their code prompts, the password and the
// entry text.
#pragma once

#include <memory>
#include <string_view>

#include "host/place.h"

namespace rumo::host {

class Session;

// Where a code prompt of the host leads.
enum class CodeCorner { kSigVap, kBbs, kCug, kCircle, kClub };

// "J " + target: a service's code, or CIRCLE, CLUB, CUG, RYOKIN, READ, SEND, USERS, LIB. Leaves every
// place but the main menu and enters; false (and nothing done) for a target
// the host does not know.
[[nodiscard]] bool Jump(Session& session, std::string_view target);

// The corners of the main menu: a list of the corner's services where the
// host has one, then its code prompt or its own menu.
void OpenCorner(Session& session, CodeCorner corner);

}  // namespace rumo::host
