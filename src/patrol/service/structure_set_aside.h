// A structure file that does not hold together (structure_file_check.h) is
// set aside before a visit goes by it: renamed beside itself for the user to
// look at, so that the visit captures the service again where its kind
// captures (a SIG, a VAP, a circle, a club), and the user is told in a box
// and in the global log.
#pragma once

#include <string>

#include "core/program.h"
#include "patrol/service/current_service.h"

namespace rumo {

// The name a broken file goes to: the same name with ".BAD", or the first
// of ".B01" .. ".B99" that no file has (".B99" again when all have).
[[nodiscard]] std::string SetAsideName(const std::string& path);

// True when the service's file was broken and has been moved away.
bool SetAsideBrokenStructure(Program& program, const CurrentService& current);

}  // namespace rumo
