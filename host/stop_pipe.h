// The self-pipe that ends the server's wait: Notify() is safe to call from a
// signal handler and from any thread.
#pragma once

#include <array>

namespace rumo::host {

class StopPipe {
 public:
  StopPipe();  // throws std::system_error when no pipe can be made
  ~StopPipe();
  StopPipe(const StopPipe&) = delete;
  StopPipe& operator=(const StopPipe&) = delete;

  void Notify() const;
  // Empties the pipe; true when a notice had come.
  [[nodiscard]] bool Drain() const;
  [[nodiscard]] int ReadFd() const { return fds_[0]; }

 private:
  std::array<int, 2> fds_ = {-1, -1};
};

}  // namespace rumo::host
