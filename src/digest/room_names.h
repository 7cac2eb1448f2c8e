// The names a service's structure file gives its title and rooms, put into
// the digest's readings of that service.
#pragma once

#include "digest/digest.h"
#include "patrol/structure/service_structure.h"

namespace rumo {

// The title, without its frame and code, when its line names the service's
// code in brackets (a circle's or a club's file names the corner only);
// each forum, conference, OSL or library room its level's name and its own.
void NameFromStructure(DigestService& service, const ServiceStructure& structure);

}  // namespace rumo
