// The scripted far end: events armed by their triggers and performed when
// their time has come, checked on every call that carries the time.
#include "platform/line/scripted_peer.h"

#include <algorithm>
#include <utility>

namespace rumo {

PeerTrigger At(Micros time) { return {PeerTrigger::Kind::kAt, time, {}, 1, 0}; }

PeerTrigger AfterLine(std::string_view start, Micros delay, int occurrence) {
  return {PeerTrigger::Kind::kAfterLine, delay, std::string(start), occurrence, 0};
}

PeerTrigger AfterBytes(std::size_t count) { return {PeerTrigger::Kind::kAfterBytes, 0, {}, 1, count}; }

void ScriptedPeer::Send(const PeerTrigger& when, std::string_view bytes) {
  Add(when, Action::kSend, bytes, false);
}
void ScriptedPeer::SetCarrier(const PeerTrigger& when, bool on) { Add(when, Action::kCarrier, {}, on); }
void ScriptedPeer::SetClearToSend(const PeerTrigger& when, bool on) {
  Add(when, Action::kClearToSend, {}, on);
}
void ScriptedPeer::SetSilent(const PeerTrigger& when, bool on) { Add(when, Action::kSilent, {}, on); }
void ScriptedPeer::SetTxReady(const PeerTrigger& when, bool on) { Add(when, Action::kTxReady, {}, on); }

void ScriptedPeer::Add(const PeerTrigger& when, Action action, std::string_view bytes, bool on) {
  Event event{when, action, std::string(bytes), on};
  // A kAt event is armed from the start, with its absolute time as due; the other kinds stay
  // unarmed until transmitted bytes meet their trigger.
  if (when.kind == PeerTrigger::Kind::kAt) {
    event.armed = true;
    event.due = when.at;
  }
  events_.push_back(std::move(event));
}

void ScriptedPeer::SetDtr(bool on) {
  ++signalWrites_;
  // Only a change from on to off counts as a drop; a repeated off raises signalWrites_ alone.
  if (dtr_ && !on) {
    ++dtrDrops_;
    if (hangUpOnDtr_) carrier_ = false;
  }
  dtr_ = on;
}

bool ScriptedPeer::TxReady(Micros now) {
  RunDue(now);
  return txReady_;
}

void ScriptedPeer::Transmit(std::uint8_t byte, Micros now) {
  transmitted_ += static_cast<char>(byte);
  // The echo is queued before events run, so a reply due at once follows the echoed byte.
  if (echo_) incoming_ += static_cast<char>(byte);
  // CR ends the line and LF is left out, so after CR LF the next line still matches from its first
  // letter.
  if (byte == '\r') {
    LineSent(now);
  } else if (byte != '\n') {
    currentLine_ += static_cast<char>(byte);
  }
  // Checked only when a byte is sent, so even AfterBytes(0) waits for the first one.
  for (Event& event : events_) {
    if (event.when.kind == PeerTrigger::Kind::kAfterBytes && !event.armed &&
        transmitted_.size() >= event.when.bytes) {
      event.armed = true;
      event.due = now;
    }
  }
  RunDue(now);
}

void ScriptedPeer::LineSent(Micros now) {
  // The finished line is stored first, so that the count below includes it.
  lines_.push_back(std::exchange(currentLine_, {}));
  for (Event& event : events_) {
    if (event.when.kind != PeerTrigger::Kind::kAfterLine || event.armed) continue;
    const auto matching = std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
      return line.starts_with(event.when.line);
    });
    // An event scripted beforehand with delay 500 and occurrence 2 arms at the second matching
    // line; if its CR goes out at 1000, it is due at 1500.
    if (matching == event.when.occurrence) {
      event.armed = true;
      event.due = now + event.when.at;
    }
  }
}

void ScriptedPeer::RunDue(Micros now) {
  // Events due in the same call run in the order they were scripted, not by due time; done keeps
  // each from running twice.
  for (Event& event : events_) {
    if (event.armed && !event.done && event.due <= now) {
      event.done = true;
      Perform(event);
    }
  }
}

void ScriptedPeer::Perform(Event& event) {
  switch (event.action) {
    case Action::kSend: incoming_ += event.bytes; break;
    case Action::kCarrier: carrier_ = event.on; break;
    case Action::kClearToSend: clearToSend_ = event.on; break;
    case Action::kSilent: silent_ = event.on; break;
    case Action::kTxReady: txReady_ = event.on; break;
  }
}

std::size_t ScriptedPeer::Receive(std::span<std::uint8_t> room, Micros now) {
  RunDue(now);
  // Events have already run by here, so a send that falls due during silence or with RTS off is
  // queued and delivered later.
  if (silent_ || !rts_) return 0;
  const std::size_t n = std::min(room.size(), incoming_.size());
  std::copy_n(incoming_.begin(), n, room.begin());
  incoming_.erase(0, n);
  return n;
}

Micros ScriptedPeer::PrepareWait(std::vector<pollfd>& /*fds*/, bool receive, Micros now) {
  RunDue(now);
  // No descriptor stands for queued bytes, so a deadline of now keeps the pump from sleeping over
  // them.
  if (receive && rts_ && !silent_ && !incoming_.empty()) return now;
  Micros deadline = kForever;
  // Unarmed events give no deadline, since only a further transmitted byte can arm them.
  for (const Event& event : events_) {
    if (event.armed && !event.done) deadline = std::min(deadline, event.due);
  }
  return deadline;
}

void ScriptedPeer::Service(std::span<const pollfd> /*fds*/, Micros now) { RunDue(now); }

}  // namespace rumo
