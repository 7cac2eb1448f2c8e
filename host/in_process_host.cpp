// The demo host's sessions served straight from the built-in modem's calls.
#include "host/in_process_host.h"

#include <algorithm>

#include "platform/line/dial_number.h"

namespace rumo::host {

// Carries a modem's calls straight to a Session whose clock is the time the modem passes in. Dial
// ends any earlier call and makes a new Session; Send and Receive advance it before they move
// bytes, and PrepareWait turns its next output into a deadline. Whichever side hangs up, EndCall
// saves the transcript and the uploads before the session goes.
InProcessHost::InProcessHost(HostData data, std::string_view number)
    : ownData_(std::move(data)), data_(ownData_), stores_(ownStores_), number_(DialedNumber(number)) {}

InProcessHost::InProcessHost(InProcessHost& host, std::string_view number)
    : data_(host.data_), stores_(host.stores_), number_(DialedNumber(number)) {}

InProcessHost::~InProcessHost() = default;

ModemConnection::Status InProcessHost::Dial(std::string_view number, Micros now) {
  HangUp();
  // The time never runs back: a value earlier than one already given leaves now_ as it is.
  now_ = std::max(now_, now);
  if (IsNetworkAddress(number) || DialedNumber(number) != number_) return Status::kUnreachable;
  session_ = std::make_unique<Session>(data_, stores_, data_.host.faults, now_);
  ++callsAnswered_;
  return Status::kConnected;
}

ModemConnection::Status InProcessHost::Continue(std::span<const pollfd> /*fds*/, Micros /*now*/) {
  return session_ ? Status::kConnected : Status::kIdle;
}

void InProcessHost::HangUp() {
  if (session_) session_->CallerHungUp(now_);
  EndCall();
  // This is needed even without a session, since Receive has already ended the call when the host
  // hung up.
  closed_ = false;
}

std::size_t InProcessHost::Send(std::string_view bytes, Micros now) {
  now_ = std::max(now_, now);
  if (!session_ || closed_ || !session_->WantsInput()) return 0;
  session_->Advance(now_);
  session_->Receive(bytes, now_);
  return bytes.size();
}

std::size_t InProcessHost::Receive(std::span<std::uint8_t> room, Micros now) {
  now_ = std::max(now_, now);
  if (!session_ || closed_) return 0;
  session_->Advance(now_);
  std::size_t n = 0;
  // Due is asked again after each Sent: with room for 100 bytes and pieces of 60 and 80, the first
  // goes whole and 40 of the second follow.
  for (std::string_view due = session_->Due(now_); n < room.size() && !due.empty();
       due = session_->Due(now_)) {
    const std::size_t take = std::min(due.size(), room.size() - n);
    std::copy_n(due.begin(), take, room.begin() + static_cast<std::ptrdiff_t>(n));
    session_->Sent(take, now_);
    n += take;
  }
  // As on a socket, the end of the call is seen by a read after the last byte.
  if (n == 0 && session_->HostHungUp()) {
    closed_ = true;
    EndCall();
  }
  return n;
}

Micros InProcessHost::PrepareWait(std::vector<pollfd>& /*fds*/, bool receive, bool send, Micros now) {
  now_ = std::max(now_, now);
  if (!session_ || closed_) return kForever;
  session_->Advance(now_);
  Micros deadline = kForever;
  if (send && session_->WantsInput()) deadline = now_;
  // Once the host has hung up the wait is over at once, so that a Receive can find the end and set
  // closed_.
  if (receive) deadline = std::min(deadline, session_->HostHungUp() ? now_ : session_->NextDue(now_));
  return deadline;
}

const Transcript* InProcessHost::FindTranscript(int call) const {
  if (call == callsAnswered_ && session_) return &session_->GetTranscript();
  return ended_.Find(call);
}

std::vector<DownloadFile> InProcessHost::Uploads() const {
  std::vector<DownloadFile> files = uploads_;
  if (session_) files.insert(files.end(), session_->Uploads().begin(), session_->Uploads().end());
  return files;
}

void InProcessHost::EndCall() {
  if (!session_) return;
  uploads_.insert(uploads_.end(), session_->Uploads().begin(), session_->Uploads().end());
  if (uploads_.size() > Session::kKeptUploads) {
    uploads_.erase(uploads_.begin(), uploads_.end() - static_cast<std::ptrdiff_t>(Session::kKeptUploads));
  }
  // callsAnswered_ is still this call's number, because Dial hangs up the old call before it
  // counts the new one.
  ended_.Keep(callsAnswered_, session_->GetTranscript());
  session_.reset();
}

}  // namespace rumo::host
