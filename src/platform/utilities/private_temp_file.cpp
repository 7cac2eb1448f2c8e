/*
 * Makes a uniquely named file and ties its name to an object whose destructor unlinks it, while
 * the open descriptor goes to the caller's UniqueFd.
 */
#include "platform/utilities/private_temp_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace rumo {

std::optional<PrivateTempFile> PrivateTempFile::Create(std::string_view prefix, UniqueFd& fd) {
  const char* dir = std::getenv("TMPDIR");
  std::string path = dir != nullptr && dir[0] != '\0' ? dir : "/tmp";
  if (path.back() != '/') path += '/';
  path.append(prefix).append("XXXXXX");
  // mkostemp makes the file 0600 and never opens one that exists.
  fd.Reset(::mkostemp(path.data(), O_CLOEXEC));
  if (!fd.Valid()) return std::nullopt;
  return PrivateTempFile(std::move(path));
}

PrivateTempFile::~PrivateTempFile() {
  // A moved-from object has an empty path, so only the last owner unlinks.
  if (!path_.empty()) ::unlink(path_.c_str());
}

}  // namespace rumo
