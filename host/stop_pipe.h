// The self-pipe that ends the server's wait: Notify() is safe to call from a
// signal handler and from any thread.
#pragma once

namespace rumo::host {

class StopPipe {
 public:
  StopPipe();  // throws std::system_error when no pipe can be made
  ~StopPipe();
  StopPipe(const StopPipe&) = delete;
  StopPipe& operator=(const StopPipe&) = delete;

  void Notify() const;
  // Empties the pipe; true when a notice had come.
  bool Drain() const;
  [[nodiscard]] int ReadFd() const { return fds_[0]; }

 private:
  int fds_[2] = {-1, -1};
};

}  // namespace rumo::host
