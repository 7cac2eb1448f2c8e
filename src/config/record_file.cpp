/*
 * Wraps a file descriptor for reading and writing records by index. Each RecordFile owns its
 * descriptor, with -1 meaning none, and moving hands it over. Reads and writes use explicit
 * offsets, so there is no shared file position and calls may come in any order.
 */
#include "config/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/utilities/fatal_error.h"

namespace rumo {

std::optional<RecordFile> RecordFile::Open(const std::string& path, Access access) {
  const int fd = ::open(path.c_str(), (access == Access::kRead ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  return RecordFile(fd, path);
}

// The handle is write-only; reading a new file back needs a fresh open, as start-up loading does.
RecordFile RecordFile::Create(const std::string& path, mode_t mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) FatalIoErrorFromErrno(IoOperation::kCreate, path);
  return {fd, path};
}

// Reports through errno, so nothing that could change it may come between the failed open and the
// report.
RecordFile OpenRecordFile(const std::string& path, RecordFile::Access access) {
  auto file = RecordFile::Open(path, access);
  if (!file) FatalIoErrorFromErrno(IoOperation::kOpen, path);
  return std::move(*file);
}

// The source is left with -1, so its destructor does not close the descriptor now owned here.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

// A close failure is ignored here; call Close() after writing to have it reported.
RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

void RecordFile::Read(std::size_t index, std::span<std::uint8_t> out) {
  std::size_t done = 0;
  // The buffer's length serves as the record size: index 3 with 70 bytes starts at 210.
  const auto base = static_cast<off_t>(index * out.size());
  while (done < out.size()) {
    const ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, base + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FatalIoErrorFromErrno(IoOperation::kRead, path_);
    // End of file sets no errno, so the error code and reason are given explicitly.
    if (n == 0) FatalIoError(IoOperation::kRead, path_, kDiskReadError, "record past the end of the file");
    done += static_cast<std::size_t>(n);
  }
}

void RecordFile::Write(std::size_t index, std::span<const std::uint8_t> in) {
  std::size_t done = 0;
  const auto base = static_cast<off_t>(index * in.size());
  while (done < in.size()) {
    const ssize_t n = ::pwrite(fd_, in.data() + done, in.size() - done, base + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes written also ends the program; otherwise the loop could repeat without progress.
    if (n <= 0) FatalIoErrorFromErrno(IoOperation::kWrite, path_);
    done += static_cast<std::size_t>(n);
  }
}

void RecordFile::Close() {
  // Cleared before closing, so neither a second Close() nor the destructor closes the number
  // again.
  const int fd = std::exchange(fd_, -1);
  if (fd >= 0 && ::close(fd) != 0) FatalIoErrorFromErrno(IoOperation::kClose, path_);
}

}  // namespace rumo
