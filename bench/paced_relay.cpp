// The relay's thread: one poll() over both ends, a buffer each way (a
// modem's worth when paced, so that pacing holds the sender back through the
// socket; a socket's worth when not), and the modem's own pacer on the
// delivering side.
#include "paced_relay.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/line/line_pacer.h"
#include "platform/machine/real_clock.h"

namespace rumo {
namespace {

constexpr std::size_t kPacedLaneRoom = 1024;
constexpr std::size_t kUnpacedLaneRoom = 65536;
// Stop() does not wake poll(), so this bounds how long a running relay takes to notice stop_.
constexpr int kLongestPollMs = 10;

// One direction of the relay: Take() appends to pending, Deliver() removes from its front. The
// descriptors are borrowed from the ends that Run() owns.
struct Lane {
  std::size_t room = kPacedLaneRoom;
  int from = -1;
  int to = -1;
  std::string pending;
  LinePacer pacer;
  bool ended = false;  // the source closed or an end failed
  bool shut = false;   // and the far side was told
};

// Needs pending below room: a full lane would ask recv for 0 bytes, and the 0 it returns would
// read as the source's close.
void Take(Lane& lane, std::vector<char>& scratch) {
  scratch.resize(lane.room);
  const ssize_t n = recv(lane.from, scratch.data(), lane.room - lane.pending.size(), MSG_DONTWAIT);
  if (n > 0) {
    lane.pending.append(scratch.data(), static_cast<std::size_t>(n));
  } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
    lane.ended = true;
  }
}

std::size_t Deliver(Lane& lane, Micros now) {
  const std::size_t allowed = std::min(lane.pending.size(), lane.pacer.Allowed(now));
  if (allowed == 0) return 0;
  const ssize_t n = send(lane.to, lane.pending.data(), allowed, MSG_DONTWAIT | MSG_NOSIGNAL);
  if (n < 0) {
    if (errno != EAGAIN && errno != EINTR) {
      // Bytes that can no longer be delivered are dropped, since Run() shuts a lane only once
      // pending is empty.
      lane.pending.clear();
      lane.ended = true;
    }
    return 0;
  }
  const auto sent = static_cast<std::size_t>(n);
  // Only what the socket accepted is charged to the pacer; the rest stays pending for a later
  // round.
  lane.pacer.Spend(sent);
  lane.pending.erase(0, sent);
  return sent;
}

}  // namespace

// thread_ is the last member declared, so stop_ and moved_ are initialised before Run() can touch
// them.
PacedRelay::PacedRelay(Ends open, std::uint32_t bitsPerSecond)
    : bitsPerSecond_(bitsPerSecond), thread_([this, open = std::move(open)] { Run(open); }) {}

PacedRelay::~PacedRelay() { Stop(); }

void PacedRelay::Stop() {
  stop_ = true;
  // A second call, such as the destructor's after an explicit Stop(), finds nothing to join.
  if (thread_.joinable()) thread_.join();
}

void PacedRelay::Run(const Ends& open) {
  const std::array<UniqueFd, 2> ends = open();
  if (!ends[0].Valid() || !ends[1].Valid()) return;
  std::array<Lane, 2> lanes;
  lanes[kAToB].from = lanes[kBToA].to = ends[0].Get();
  lanes[kAToB].to = lanes[kBToA].from = ends[1].Get();
  for (Lane& lane : lanes) {
    lane.pacer.Start(bitsPerSecond_);
    lane.room = bitsPerSecond_ == 0 ? kUnpacedLaneRoom : kPacedLaneRoom;
  }
  RealClock clock;
  std::vector<pollfd> fds;
  std::vector<char> scratch;
  while (!stop_ && !(lanes[0].shut && lanes[1].shut)) {
    Micros now = clock.Now();
    Micros wake = now + Micros{kLongestPollMs} * 1000;
    fds.clear();
    for (Lane& lane : lanes) {
      if (!lane.ended && lane.pending.size() < lane.room) fds.push_back({lane.from, POLLIN, 0});
      if (lane.pending.empty()) continue;
      const Micros next = lane.pacer.NextByte(now);
      if (next <= now) {
        fds.push_back({lane.to, POLLOUT, 0});
      } else {
        wake = std::min(wake, next);
      }
    }
    // Rounded up to whole milliseconds: 1,041 µs gives 2 ms, while a remainder under 1 ms rounded
    // down would make the loop spin.
    const int timeoutMs = static_cast<int>(std::max<Micros>(0, (wake - now + 999) / 1000));
    if (poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR) return;
    // Read again because poll() may have slept, and the pacer must judge by the present time.
    now = clock.Now();
    for (std::size_t i = 0; i < lanes.size(); ++i) {
      Lane& lane = lanes[i];
      // Both lanes are tried without looking at revents; MSG_DONTWAIT makes an idle socket cost
      // only an EAGAIN.
      if (!lane.ended && lane.pending.size() < lane.room) Take(lane, scratch);
      if (!lane.pending.empty()) moved_[i] += Deliver(lane, now);
      if (lane.ended && lane.pending.empty() && !lane.shut) {
        // Closes just this direction, after its last bytes have gone, so the other lane can still
        // finish.
        shutdown(lane.to, SHUT_WR);
        lane.shut = true;
      }
    }
  }
}

}  // namespace rumo
