/*
 * Works out a link prefix from the text of two paths alone, without looking at the disk:
 * "/r/down/" seen from "/r/log/DIGEST/" gives "../../down/".
 */
#include "digest/page_paths.h"

#include <filesystem>

namespace rumo {

std::string DirectorySeenFrom(const std::string& dir, const std::string& from) {
  namespace fs = std::filesystem;
  const fs::path relative =
      fs::path(dir).lexically_normal().lexically_relative(fs::path(from).lexically_normal());
  // An empty result means no relative way, as between an absolute and a relative path.
  std::string seen = relative.empty() ? dir : relative.generic_string();
  if (seen == "." || seen == "./") return "";
  if (!seen.ends_with('/')) seen += '/';
  return seen;
}

}  // namespace rumo
