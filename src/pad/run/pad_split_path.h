// A path named on a PAD line split into its directory, name and extension,
// so that a bare name can be put into the directory its command defaults to.
#pragma once

#include <string>
#include <string_view>

#include "platform/utilities/short_string.h"

namespace rumo {

struct PadSplitPath {
  std::string dir;   // up to and including the last "/"; empty for a bare name
  std::string name;  // behind the directory, up to the extension
  std::string ext;   // from the name's last ".", the dot included; may be empty
};

// Splits text at its last "/" and its name's last "." (a leading dot is part
// of the name, not an extension). Names are not cut to DOS's 8 + 3 bytes:
// file names here are as long as the user made them.
[[nodiscard]] PadSplitPath SplitPadPath(std::string_view text);

// dir + name + ext, with defaultDir (ending in "/") for an empty directory.
[[nodiscard]] std::string JoinPadPath(const PadSplitPath& path, std::string_view defaultDir);

}  // namespace rumo
