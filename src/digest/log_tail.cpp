/*
 * Reads a regular file from an offset to the size it had when opened, keeping only the last
 * kDigestLogMaxBytes if more follow.
 */
#include "digest/log_tail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/utilities/unique_fd.h"

namespace rumo {

std::optional<LogTail> ReadLogTail(const std::string& path, std::uint64_t offset, std::string& error) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a plain file";
    return std::nullopt;
  }
  const auto size = static_cast<std::uint64_t>(st.st_size);
  std::uint64_t from = offset <= size ? offset : 0;
  LogTail tail;
  // from never exceeds size here, so the unsigned subtraction cannot wrap.
  if (size - from > kDigestLogMaxBytes) {
    from = size - kDigestLogMaxBytes;
    tail.cut = true;
  }
  tail.bytes.resize(static_cast<std::size_t>(size - from));
  std::size_t done = 0;
  // pread may return fewer bytes than asked for, so the loop goes on from done and retries after a
  // signal.
  while (done < tail.bytes.size()) {
    const ssize_t n = ::pread(fd.Get(), tail.bytes.data() + done, tail.bytes.size() - done,
                              static_cast<off_t>(from + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) break;  // the file shrank meanwhile
    done += static_cast<std::size_t>(n);
  }
  // Drops the zero bytes that resize had put in for what was never read.
  tail.bytes.resize(done);
  return tail;
}

}  // namespace rumo
