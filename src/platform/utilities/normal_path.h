// Paths in their lexical normal form, so that a folder is stored as one
// spelling whatever way it was reached ("./rumo", "LOG/./", "a//b").
#pragma once

#include <string>
#include <string_view>

namespace rumo {

// No "." parts and no doubled "/"; a ".." after a name goes with the name,
// as a shell's "cd .." goes (links are not followed); ".." above "/" is "/".
// A trailing "/" stays, and a relative path stays relative ("./" is ".").
[[nodiscard]] std::string NormalPath(std::string_view path);

}  // namespace rumo
