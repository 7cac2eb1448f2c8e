#include "platform/utilities/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/utilities/fatal_error.h"

namespace rumo {
namespace {

// The temporary goes; the report names the file the user asked for.
[[noreturn]] void Fail(IoOperation operation, const std::string& path, const std::string& temporary, int fd) {
  const int saved = errno;
  if (fd >= 0) ::close(fd);
  ::unlink(temporary.c_str());
  errno = saved;
  FatalIoErrorFromErrno(operation, path);
}

}  // namespace

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::string temporary = path + ".XXXXXX";
  // mkostemp creates the file owner-only and never opens one that exists.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) FatalIoErrorFromErrno(IoOperation::kCreate, path);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(IoOperation::kWrite, path, temporary, fd);
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) Fail(IoOperation::kWrite, path, temporary, fd);
  if (::close(fd) != 0) Fail(IoOperation::kClose, path, temporary, -1);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail(IoOperation::kWrite, path, temporary, -1);
}

}  // namespace rumo
