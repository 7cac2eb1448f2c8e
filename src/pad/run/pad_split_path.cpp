/*
 * Cuts a path's text into directory, name and extension, and joins the parts again with a default
 * for a missing directory.
 */
#include "pad/run/pad_split_path.h"

namespace rumo {

PadSplitPath SplitPadPath(std::string_view text) {
  PadSplitPath split;
  const std::size_t slash = text.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  split.dir = std::string(text.substr(0, nameStart));
  const std::string_view file = text.substr(nameStart);
  const std::size_t dot = file.rfind('.');
  // "UP/A.B.TXT" gives "UP/", "A.B" and ".TXT"; ".RC" has its dot at 0 and so keeps an empty
  // extension.
  const std::size_t extStart = dot == std::string_view::npos || dot == 0 ? file.size() : dot;
  split.name = std::string(file.substr(0, extStart));
  split.ext = std::string(file.substr(extStart));
  return split;
}

std::string JoinPadPath(const PadSplitPath& path, std::string_view defaultDir) {
  return (path.dir.empty() ? std::string(defaultDir) : path.dir) + path.name + path.ext;
}

}  // namespace rumo
