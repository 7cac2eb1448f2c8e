// The lexical normal form is std::filesystem's: no file system is asked.
#include "platform/utilities/normal_path.h"

#include <filesystem>

namespace rumo {

std::string NormalPath(std::string_view path) {
  return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace rumo
