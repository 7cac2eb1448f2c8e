/*
 * Reads a file through a single descriptor, so that the file whose type and size are checked is
 * the one read.
 */
#include "platform/utilities/read_small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/utilities/fatal_error.h"
#include "platform/utilities/unique_fd.h"

namespace rumo {

std::optional<std::vector<std::uint8_t>> ReadSmallFile(const std::string& path, std::size_t limit) {
  // O_NONBLOCK keeps open from waiting for a writer when path is a FIFO.
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) {
    if (errno == ENOENT) return std::nullopt;
    FatalIoErrorFromErrno(IoOperation::kOpen, path);
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) FatalIoErrorFromErrno(IoOperation::kRead, path);
  if (!S_ISREG(st.st_mode)) return std::vector<std::uint8_t>();
  // The extra byte lets a read of 0 confirm the end: size 10 under limit 100 gives an 11-byte
  // buffer, under limit 4 a 4-byte one.
  std::vector<std::uint8_t> bytes(std::min<std::size_t>(limit, static_cast<std::size_t>(st.st_size) + 1));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FatalIoErrorFromErrno(IoOperation::kRead, path);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace rumo
