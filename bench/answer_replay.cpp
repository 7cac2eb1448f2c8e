/*
 * Plays a recorded caller's side of a call against a loopback host over one blocking socket. Each
 * round first sends the answers whose hostBytes count has been reached, then waits in poll() for
 * more text and adds its length to the count. Only the host's orderly close fills in took and
 * hungUp; the other exits return just the bytes counted so far.
 */
#include "answer_replay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <vector>

#include "platform/utilities/unique_fd.h"

namespace rumo {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::size_t kReadBytes = std::size_t{256} << 10;

bool SendAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

Replayed ReplayAnswers(int port, const std::vector<CallerAnswer>& answers, Steady::duration limit) {
  Replayed result;
  const UniqueFd fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  const auto start = Steady::now();
  if (connect(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return result;
  // Each answer goes out whole at once, as RUMO's modem sends it.
  const int on = 1;
  setsockopt(fd.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  std::vector<char> buffer(kReadBytes);
  auto next = answers.begin();
  for (;;) {
    // Relies on answers being in rising order of hostBytes. With 500 bytes in, those at 0 and 480
    // go out and one at 620 waits.
    for (; next != answers.end() && next->hostBytes <= result.hostBytes; ++next) {
      if (!SendAll(fd.Get(), next->bytes)) return result;
    }
    // The limit runs from before connect, so the wait shrinks each round; under a millisecond left
    // truncates to 0 and ends the replay.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(start + limit - Steady::now());
    pollfd p{fd.Get(), POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return result;
    const ssize_t n = recv(fd.Get(), buffer.data(), buffer.size(), 0);
    if (n < 0) return result;
    if (n == 0) break;
    result.hostBytes += static_cast<std::uint64_t>(n);
  }
  result.took = Steady::now() - start;
  result.hungUp = true;
  return result;
}

}  // namespace rumo
