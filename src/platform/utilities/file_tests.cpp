#include "platform/utilities/file_tests.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/utilities/fatal_error.h"

namespace rumo {
namespace {

constexpr std::size_t kMostPathLength = 127;

// Closes and erases a file made for a test; either failure is fatal. An
// interrupted close has still closed the descriptor on Linux.
void CloseAndErase(int fd, const std::string& name) {
  if (::close(fd) != 0 && errno != EINTR) FatalIoErrorFromErrno(IoOperation::kClose, name);
  if (::unlink(name.c_str()) != 0) FatalIoErrorFromErrno(IoOperation::kErase, name);
}

}  // namespace

std::string AddBackslash(std::string_view path) {
  std::string result(path);
  if (!result.ends_with('/')) result += '/';
  if (result.size() > kMostPathLength) result.resize(kMostPathLength);
  return result;
}

bool FileExists(std::string_view name) {
  const std::string path(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  const bool isFile = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
  ::close(fd);
  return isFile;
}

bool FileUsable(std::string_view name) {
  if (FileExists(name)) return true;
  const std::string path(name);
  // O_EXCL: a file that exists but cannot be read is not usable, and is not
  // truncated or erased by the test.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  CloseAndErase(fd, path);
  return true;
}

bool DirWritable(std::string_view dir) {
  std::string path(dir);
  path += "((RUMO)).TMP";
  // A test file left behind by an earlier run is overwritten, not refused.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  CloseAndErase(fd, path);
  return true;
}

}  // namespace rumo
