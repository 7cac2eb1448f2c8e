// Appending to a log: open-or-create, whole writes despite short ones, and
// the run-time error report on any failure.
#include "core/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/utilities/fatal_error.h"

namespace rumo {
namespace {

// The run time's "file not open": a write to a closed log is its caller's fault.
constexpr int kFileNotOpen = 103;

}  // namespace

void LogFile::OpenAppend(const std::string& path) {
  Close();
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) FatalIoErrorFromErrno(IoOperation::kCreate, path);
  fd_ = fd;
  path_ = path;
  failed_ = false;
  // A size that cannot be read leaves the log out of the run's ledger; the
  // log itself is as good as any.
  struct stat st {};
  if (ledger_ != nullptr && ::fstat(fd, &st) == 0)
    ledger_->NoteOpened(path, static_cast<std::uint64_t>(st.st_size));
}

void LogFile::Close() {
  if (fd_ >= 0) Flush();
  const int fd = std::exchange(fd_, -1);
  // Linux has released the descriptor even when close reports EINTR.
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) FatalIoErrorFromErrno(IoOperation::kClose, path_);
}

void LogFile::Write(std::string_view bytes) {
  std::array<iovec, 2> parts{iovec{deferred_.data(), deferred_.size()},
                             iovec{const_cast<char*>(bytes.data()), bytes.size()}};
  WriteAll(parts);
  deferred_.clear();
}

void LogFile::Defer(std::string_view bytes) {
  // A closed log fails here as a write to it would.
  if (fd_ < 0) FatalIoError(IoOperation::kWrite, path_, kFileNotOpen, "file not open");
  if (!Fits(bytes.size())) Flush();
  if (deferred_.capacity() < kDeferCapacity) deferred_.reserve(kDeferCapacity);
  deferred_ += bytes;
}

void LogFile::Flush() {
  if (deferred_.empty()) return;
  iovec all{deferred_.data(), deferred_.size()};
  WriteAll(std::span(&all, 1));
  deferred_.clear();
}

// The failed log is let go first, so that the exit's writing of the held
// lines does not try it again.
void LogFile::FailWrite(int runTimeError, const char* reason) {
  ::close(std::exchange(fd_, -1));
  deferred_.clear();
  failed_ = true;
  FatalIoError(IoOperation::kWrite, path_, runTimeError, reason);
}

void LogFile::WriteAll(std::span<iovec> parts) {
  if (fd_ < 0) FatalIoError(IoOperation::kWrite, path_, kFileNotOpen, "file not open");
  if (diskRoom_) {
    std::size_t bytes = 0;
    for (const iovec& part : parts) bytes += part.iov_len;
    if (bytes > *diskRoom_)
      FailWrite(RunTimeErrorFromErrno(ENOSPC, IoOperation::kWrite), std::strerror(ENOSPC));
    *diskRoom_ -= bytes;
  }
  for (;;) {
    while (!parts.empty() && parts.front().iov_len == 0) parts = parts.subspan(1);
    if (parts.empty()) return;
    const ssize_t n = ::writev(fd_, parts.data(), static_cast<int>(parts.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      FailWrite(RunTimeErrorFromErrno(error, IoOperation::kWrite), std::strerror(error));
    }
    if (n == 0) FailWrite(kDiskWriteError, "nothing could be written");
    // A short write: what went out is skipped, the rest goes again.
    auto done = static_cast<std::size_t>(n);
    while (done > 0 && done >= parts.front().iov_len) {
      done -= parts.front().iov_len;
      parts = parts.subspan(1);
    }
    if (done > 0) {
      parts.front().iov_base = static_cast<char*>(parts.front().iov_base) + done;
      parts.front().iov_len -= done;
    }
  }
}

}  // namespace rumo
