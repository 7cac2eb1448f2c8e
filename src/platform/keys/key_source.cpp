/*
 * Supplies raw key bytes without waiting for them, either from a terminal descriptor or from a
 * script played against a clock; a read with nothing due gives 0.
 */
#include "platform/keys/key_source.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace rumo {

TtyKeySource::TtyKeySource(int fd) : fd_(fd) {}

std::size_t TtyKeySource::Read(std::span<std::uint8_t> out) {
  if (Fd() < 0 || out.empty()) return 0;
  pollfd p{fd_, POLLIN, 0};
  // The zero timeout makes this a mere test, so read is reached only when it has something to
  // report.
  if (poll(&p, 1, 0) <= 0) return 0;
  const ssize_t n = read(fd_, out.data(), out.size());
  if (n > 0) return static_cast<std::size_t>(n);
  // A hung-up or closed terminal stays readable for ever; stop polling it.
  if (n == 0 || (errno != EINTR && errno != EAGAIN)) closed_ = true;
  return 0;
}

void ScriptedKeys::TypeAt(Micros at, std::string_view bytes) {
  // Keeps the chunks in time order, as Read looks only at the front: after one at 500, a chunk for
  // 300 arrives at 500.
  if (!chunks_.empty()) at = std::max(at, chunks_.back().at);
  chunks_.push_back(Chunk{at, std::string(bytes)});
}

std::size_t ScriptedKeys::Read(std::span<std::uint8_t> out) {
  if (chunks_.empty() || chunks_.front().at > clock_->Now()) return 0;
  std::string& bytes = chunks_.front().bytes;
  const std::size_t n = std::min(out.size(), bytes.size());
  std::copy_n(bytes.begin(), n, out.begin());
  // What did not fit stays in front, already due, for the next call.
  bytes.erase(0, n);
  if (bytes.empty()) chunks_.pop_front();
  return n;
}

Micros ScriptedKeys::NextArrival() const { return chunks_.empty() ? kForever : chunks_.front().at; }

}  // namespace rumo
