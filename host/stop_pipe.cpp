// A non-blocking pipe; a full pipe already holds a notice, so a failed write
// loses nothing.
#include "host/stop_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace rumo::host {

StopPipe::StopPipe() {
  if (pipe2(fds_.data(), O_NONBLOCK | O_CLOEXEC) != 0)
    throw std::system_error(errno, std::generic_category(), "pipe");
}

StopPipe::~StopPipe() {
  close(fds_[0]);
  close(fds_[1]);
}

void StopPipe::Notify() const {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(fds_[1], &byte, 1);
  errno = saved;
}

bool StopPipe::Drain() const {
  bool notified = false;
  std::array<char, 64> buffer{};
  while (read(fds_[0], buffer.data(), buffer.size()) > 0) notified = true;
  return notified;
}

}  // namespace rumo::host
