/*
 * Puts the default directory before a bare file name, adding no slash itself.
 */
#include "pad/script/pad_file_path.h"

namespace rumo {

std::string PadFilePath(std::string_view defaultDir, std::string_view text) {
  if (text.find('/') != std::string_view::npos) return std::string(text);
  return std::string(defaultDir) + std::string(text);
}

}  // namespace rumo
