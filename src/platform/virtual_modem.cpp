// The built-in modem: command state (echo, AT commands, results), dialing
// (a TCP connect with the S7 time limit) and on-line state (bytes to and
// from the socket, paced when asked).
#include "platform/virtual_modem.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/dial_number.h"
#include "platform/way_out.h"

namespace rumo {

namespace {

constexpr Micros kMicrosPerSecond = 1'000'000;
// Bytes the modem holds for the DTE (echo, results) and for the far end
// while its socket is full; beyond them echo is dropped and the
// transmitter reports not ready.
constexpr std::size_t kModemOutputLimit = 4096;
constexpr std::size_t kModemSendLimit = 4096;

// These errors leave the call standing and the bytes for a later try; any other error ends the
// call.
bool Retryable(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

}  // namespace

VirtualModem::VirtualModem(std::string phonebookPath, bool paced)
    : phonebookPath_(std::move(phonebookPath)), paced_(paced) {
  SetSpeed(dteSpeed_);
  // The slot keeps a bare pointer to this object, which therefore has to stay at its address until
  // the destructor clears the registration.
  SetWayOut(WayOut::kLine, &DropCall, this);
}

VirtualModem::~VirtualModem() { ClearWayOut(WayOut::kLine, this); }

// Async-signal-safe: the far end sees the connection end at once.
void VirtualModem::DropCall(void* owner) {
  const int fd = static_cast<const VirtualModem*>(owner)->call_.Fd();
  // shutdown ends the connection but leaves the descriptor open, so call_ still owns it and no
  // member changes under the interrupted code.
  if (fd >= 0) shutdown(fd, SHUT_RDWR);
}

void VirtualModem::SetSpeed(std::uint32_t bitsPerSecond) {
  // Kept for an unpaced modem too, because the result texts are made from it.
  dteSpeed_ = bitsPerSecond;
  if (!paced_) return;
  txPacer_.Start(bitsPerSecond);
  rxPacer_.Start(bitsPerSecond);
}

void VirtualModem::SetDtr(bool on) {
  // DTR dropping hangs up and abandons a half-typed command, as with &D2.
  if (dtr_ && !on) {
    reader_.Reset();
    if (state_ != State::kCommand) EndCall(HayesResult::kNoCarrier);
  }
  dtr_ = on;
}

void VirtualModem::SetRts(bool on) { rts_ = on; }

void VirtualModem::SetPowered(bool on) {
  if (!on) {
    // Power loss is silent: unlike EndCall it queues no result, and it also discards what the DTE
    // has not yet read.
    call_.Close();
    state_ = State::kCommand;
    reader_.Reset();
    toDte_.clear();
    toLine_.clear();
  } else if (!powered_) {
    // Only the change from off to on restores the defaults; switching on a modem that is already
    // on keeps its settings.
    settings_ = DefaultHayesSettings();
  }
  powered_ = on;
}

bool VirtualModem::TxReady(Micros now) {
  if (paced_ && txPacer_.Allowed(now) == 0) return false;
  // The 4096-byte limit counts only on line; in the other states a byte goes to the command reader
  // or abandons the dialing, so toLine_ does not grow.
  return state_ != State::kOnline || toLine_.size() < kModemSendLimit;
}

void VirtualModem::Transmit(std::uint8_t byte, Micros now) {
  // Charged before the power and DTR test, so a byte that is dropped still takes its time on the
  // wire.
  if (paced_) txPacer_.Spend(1);
  if (!powered_ || !dtr_) return;
  switch (state_) {
    case State::kOnline:
      if (toLine_.size() < kModemSendLimit) toLine_ += static_cast<char>(byte);
      FlushToLine();
      return;
    case State::kDialing:
      // Any byte from the DTE abandons the call.
      EndCall(HayesResult::kNoCarrier);
      return;
    case State::kCommand:
      // Echo is queued before the byte is fed, so the end of a command line is echoed ahead of its
      // results.
      if (settings_.echo) Queue(std::string_view(reinterpret_cast<const char*>(&byte), 1));
      if (const std::optional<HayesCommandLine> line = reader_.Feed(byte, settings_))
        RunCommandLine(*line, now);
      return;
  }
}

void VirtualModem::RunCommandLine(const HayesCommandLine& line, Micros now) {
  if (line.tooLong) {
    Queue(HayesResultText(settings_, HayesResult::kError, dteSpeed_));
    return;
  }
  const HayesReply reply = ExecuteCommandLine(settings_, line.commands);
  for (const std::string& info : reply.infoLines) Queue(HayesInfoText(settings_, info));
  // A dial command gets no result here; FollowCall or EndCall queues it once the outcome is known.
  if (reply.dialString) {
    Dial(*reply.dialString, now);
  } else {
    Queue(HayesResultText(settings_, reply.result, dteSpeed_));
  }
}

void VirtualModem::Dial(const std::string& dialString, Micros now) {
  std::string number = DialedNumber(dialString);
  if (!IsNetworkAddress(number)) {
    std::optional<std::string> address = LookUpPhonebook(phonebookPath_, number);
    if (!address) {
      EndCall(HayesResult::kNoCarrier);
      return;
    }
    number = std::move(*address);
  }
  state_ = State::kDialing;
  // State and deadline are set before the call starts, because FollowCall may at once move on to
  // on-line or command state. With S7 at 50 the deadline is now plus 50,000,000 microseconds.
  dialDeadline_ = now + settings_.registers[kRegCarrierWait] * kMicrosPerSecond;
  FollowCall(call_.Start(number));
}

void VirtualModem::FollowCall(TcpCall::Status status) {
  switch (status) {
    case TcpCall::Status::kConnecting: return;
    case TcpCall::Status::kConnected:
      state_ = State::kOnline;
      Queue(HayesResultText(settings_, HayesResult::kConnect, dteSpeed_));
      return;
    case TcpCall::Status::kRefused: EndCall(HayesResult::kBusy); return;
    case TcpCall::Status::kIdle:
    case TcpCall::Status::kUnreachable: EndCall(HayesResult::kNoCarrier); return;
  }
}

void VirtualModem::EndCall(HayesResult result) {
  call_.Close();
  // Unsent bytes for the far end are dropped, but toDte_ is kept, so the result follows whatever
  // the DTE has still to read.
  toLine_.clear();
  state_ = State::kCommand;
  reader_.Reset();
  Queue(HayesResultText(settings_, result, dteSpeed_));
}

void VirtualModem::Queue(std::string_view bytes) {
  // The inner min keeps the unsigned subtraction from wrapping. With 4090 bytes queued, only the
  // first 6 of a longer text are taken.
  toDte_.append(bytes.substr(0, kModemOutputLimit - std::min(kModemOutputLimit, toDte_.size())));
}

void VirtualModem::FlushToLine() {
  while (!toLine_.empty()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of SIGPIPE. A
    // partial send loops; a full socket leaves the rest for Service to flush.
    const ssize_t sent = send(call_.Fd(), toLine_.data(), toLine_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      toLine_.erase(0, static_cast<std::size_t>(sent));
    } else {
      if (sent < 0 && Retryable(errno)) return;
      EndCall(HayesResult::kNoCarrier);
      return;
    }
  }
}

std::size_t VirtualModem::Receive(std::span<std::uint8_t> room, Micros now) {
  if (!Delivering()) return 0;
  const std::size_t limit = std::min(room.size(), paced_ ? rxPacer_.Allowed(now) : room.size());
  std::size_t n = std::min(limit, toDte_.size());
  std::copy_n(toDte_.begin(), n, room.begin());
  toDte_.erase(0, n);
  // Queued bytes go first, so the connect result precedes the far end's data. The test n < limit
  // also prevents a recv of zero length, whose return of 0 would look like the far end closing.
  if (state_ == State::kOnline && n < limit) {
    const ssize_t got = recv(call_.Fd(), room.data() + n, limit - n, MSG_DONTWAIT);
    if (got > 0) {
      n += static_cast<std::size_t>(got);
    } else if (got == 0 || !Retryable(errno)) {
      // The result queued here is not in this call's bytes, as toDte_ was already read above; a
      // later Receive delivers it.
      EndCall(HayesResult::kNoCarrier);
    }
  }
  if (paced_) rxPacer_.Spend(n);
  return n;
}

Micros VirtualModem::PrepareWait(std::vector<pollfd>& fds, bool receive, Micros now) {
  Micros deadline = kForever;
  if (state_ == State::kDialing) {
    // A socket that is still connecting turns writable when the attempt ends, whether it succeeded
    // or failed.
    fds.push_back({call_.Fd(), POLLOUT, 0});
    deadline = dialDeadline_;
  }
  const bool wantBytes = receive && Delivering();
  const Micros nextByte = paced_ ? rxPacer_.NextByte(now) : now;
  // Bytes already queued wake no descriptor, so the deadline has to; without pacing nextByte is
  // now and the wait ends at once.
  if (wantBytes && !toDte_.empty()) deadline = std::min(deadline, nextByte);
  if (state_ == State::kOnline) {
    short events = toLine_.empty() ? 0 : POLLOUT;
    // A paced modem watches the socket only when it may pass a byte on, so
    // that waiting data does not wake the pump before its time.
    if (wantBytes && toDte_.empty()) {
      if (nextByte <= now) {
        events |= POLLIN;
      } else {
        deadline = std::min(deadline, nextByte);
      }
    }
    if (events != 0) fds.push_back({call_.Fd(), events, 0});
  }
  if (paced_) {
    // Wakes the caller when the transmitter may take its next byte, since no descriptor signals
    // that.
    const Micros txNext = txPacer_.NextByte(now);
    if (txNext > now) deadline = std::min(deadline, txNext);
  }
  return deadline;
}

void VirtualModem::Service(std::span<const pollfd> fds, Micros now) {
  for (const pollfd& p : fds) {
    // The list may hold other descriptors, and a closed call's negative one must not match.
    // Incoming data needs nothing here, as Receive reads it.
    if (p.fd != call_.Fd() || p.fd < 0 || p.revents == 0) continue;
    if (state_ == State::kDialing) {
      FollowCall(call_.Continue());
    } else if (state_ == State::kOnline && !toLine_.empty()) {
      FlushToLine();
    }
    break;
  }
  // Checked after the socket, so a connection completed in the same round wins over the time
  // limit.
  if (state_ == State::kDialing && now >= dialDeadline_) EndCall(HayesResult::kNoCarrier);
}

}  // namespace rumo
