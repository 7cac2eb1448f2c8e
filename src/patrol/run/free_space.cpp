/*
 * Multiplies the blocks open to unprivileged users by f_frsize, widened to 64 bits first.
 */
#include "patrol/run/free_space.h"

#include <sys/statvfs.h>

namespace rumo {

std::uint64_t FreeKb(const std::string& dir) {
  struct statvfs fs {};
  if (statvfs(dir.c_str(), &fs) != 0) return 0;
  return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize / 1024;
}

}  // namespace rumo
