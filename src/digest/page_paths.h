// Where a page's links point: a directory as seen from the page's folder.
#pragma once

#include <string>

namespace rumo {

// dir relative to from (both absolute or both relative to the same place),
// ending in "/"; empty when they are the same folder; dir as it is, ending
// in "/", when no relative way leads there.
[[nodiscard]] std::string DirectorySeenFrom(const std::string& dir, const std::string& from);

}  // namespace rumo
