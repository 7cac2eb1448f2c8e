// A file named on a PAD line: a name without a directory lies in the
// directory the command defaults to.
#pragma once

#include <string>
#include <string_view>

namespace rumo {

// text as it stands when it names a directory (holds a "/"), otherwise
// defaultDir (ending in "/") + text.
[[nodiscard]] std::string PadFilePath(std::string_view defaultDir, std::string_view text);

}  // namespace rumo
