// The built-in modem: command state (echo, AT commands, results), dialing
// (the far end's answer within the S7 time limit) and on-line state (bytes
// to and from the far end, paced when asked).
#include "platform/line/virtual_modem.h"

#include <algorithm>
#include <utility>

#include "platform/line/dial_number.h"
#include "platform/line/tcp_call.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/way_out.h"

namespace rumo {

namespace {

constexpr Micros kMicrosPerSecond = 1'000'000;
// Bytes the modem holds for the DTE (echo, results) and for the far end
// while it takes no more; beyond them echo is dropped and the transmitter
// reports not ready.
constexpr std::size_t kModemOutputLimit = 4096;
constexpr std::size_t kModemSendLimit = 4096;

}  // namespace

VirtualModem::VirtualModem(std::string phonebookPath, bool paced)
    : ownFar_(std::make_unique<TcpCall>(std::move(phonebookPath))), far_(*ownFar_), paced_(paced) {
  Start();
}

VirtualModem::VirtualModem(ModemConnection& far, bool paced) : far_(far), paced_(paced) { Start(); }

void VirtualModem::Start() {
  SetSpeed(dteSpeed_);
  SetWayOut(WayOut::kLine, &DropCall, this);
}

VirtualModem::~VirtualModem() { ClearWayOut(WayOut::kLine, this); }

// Async-signal-safe: the far end sees the connection end at once.
void VirtualModem::DropCall(void* owner) { static_cast<VirtualModem*>(owner)->far_.DropAtOnce(); }

void VirtualModem::SetSpeed(std::uint32_t bitsPerSecond) {
  dteSpeed_ = bitsPerSecond;
  if (!paced_) return;
  txPacer_.Start(bitsPerSecond);
  rxPacer_.Start(bitsPerSecond);
}

void VirtualModem::SetDtr(bool on) {
  // DTR dropping hangs up and abandons a half-typed command, as with &D2.
  if (dtr_ && !on) {
    reader_.Reset();
    // What the DTE sent before the drop was on the line before it.
    if (state_ == State::kOnline && !toLine_.empty()) FlushToLine(lastTransmit_);
    if (state_ != State::kCommand) EndCall(HayesResult::kNoCarrier);
  }
  dtr_ = on;
}

void VirtualModem::SetRts(bool on) { rts_ = on; }

void VirtualModem::SetPowered(bool on) {
  if (!on) {
    far_.HangUp();
    state_ = State::kCommand;
    reader_.Reset();
    toDte_.clear();
    toLine_.clear();
  } else if (!powered_) {
    settings_ = DefaultHayesSettings();
  }
  powered_ = on;
}

bool VirtualModem::TxReady(Micros now) {
  if (paced_ && txPacer_.Allowed(now) == 0) return false;
  return state_ != State::kOnline || toLine_.size() < kModemSendLimit;
}

void VirtualModem::Transmit(std::uint8_t byte, Micros now) {
  if (paced_) txPacer_.Spend(1);
  if (!powered_ || !dtr_) return;
  switch (state_) {
    case State::kOnline:
      // One write a command line or a pump turn, not one a byte: a CR sends
      // the line it ends at once, anything else goes on the pump's next turn
      // with whatever came with it.
      if (toLine_.size() < kModemSendLimit) toLine_ += static_cast<char>(byte);
      lastTransmit_ = now;
      if (byte == kCr) FlushToLine(now);
      return;
    case State::kDialing:
      // Any byte from the DTE abandons the call.
      EndCall(HayesResult::kNoCarrier);
      return;
    case State::kCommand:
      if (settings_.echo) Queue(std::string_view(reinterpret_cast<const char*>(&byte), 1));
      if (const std::optional<HayesCommandLine> line = reader_.Feed(byte, settings_))
        RunCommandLine(*line, now);
      return;
  }
}

std::size_t VirtualModem::TransmitSome(std::span<const std::uint8_t> bytes, Micros now) {
  if (!powered_ || !dtr_ || state_ != State::kOnline) return LineBackend::TransmitSome(bytes, now);
  std::size_t n = std::min(bytes.size(), kModemSendLimit - std::min(kModemSendLimit, toLine_.size()));
  if (paced_) {
    n = std::min(n, txPacer_.Allowed(now));
    txPacer_.Spend(n);
  }
  toLine_.append(reinterpret_cast<const char*>(bytes.data()), n);
  FlushToLine(now);
  return n;
}

void VirtualModem::RunCommandLine(const HayesCommandLine& line, Micros now) {
  if (line.tooLong) {
    Queue(HayesResultText(settings_, HayesResult::kError, dteSpeed_));
    return;
  }
  const HayesReply reply = ExecuteCommandLine(settings_, line.commands);
  for (const std::string& info : reply.infoLines) Queue(HayesInfoText(settings_, info));
  if (reply.dialString) {
    Dial(*reply.dialString, now);
  } else {
    Queue(HayesResultText(settings_, reply.result, dteSpeed_));
  }
}

void VirtualModem::Dial(const std::string& dialString, Micros now) {
  state_ = State::kDialing;
  dialDeadline_ = now + settings_.registers[kRegCarrierWait] * kMicrosPerSecond;
  FollowCall(far_.Dial(DialedNumber(dialString), now));
}

void VirtualModem::FollowCall(ModemConnection::Status status) {
  using Status = ModemConnection::Status;
  switch (status) {
    case Status::kConnecting: return;
    case Status::kConnected:
      state_ = State::kOnline;
      Queue(HayesResultText(settings_, HayesResult::kConnect, dteSpeed_));
      return;
    case Status::kRefused: EndCall(HayesResult::kBusy); return;
    case Status::kIdle:
    case Status::kUnreachable: EndCall(HayesResult::kNoCarrier); return;
  }
}

void VirtualModem::EndCall(HayesResult result) {
  far_.HangUp();
  toLine_.clear();
  state_ = State::kCommand;
  reader_.Reset();
  Queue(HayesResultText(settings_, result, dteSpeed_));
}

void VirtualModem::Queue(std::string_view bytes) {
  toDte_.append(bytes.substr(0, kModemOutputLimit - std::min(kModemOutputLimit, toDte_.size())));
}

void VirtualModem::FlushToLine(Micros now) {
  toLine_.erase(0, far_.Send(toLine_, now));
  if (far_.Closed()) EndCall(HayesResult::kNoCarrier);
}

std::size_t VirtualModem::Receive(std::span<std::uint8_t> room, Micros now) {
  if (!Delivering()) return 0;
  const std::size_t limit = std::min(room.size(), paced_ ? rxPacer_.Allowed(now) : room.size());
  std::size_t n = std::min(limit, toDte_.size());
  std::copy_n(toDte_.begin(), n, room.begin());
  toDte_.erase(0, n);
  if (state_ == State::kOnline && n < limit) {
    n += far_.Receive(room.subspan(n, limit - n), now);
    if (far_.Closed()) EndCall(HayesResult::kNoCarrier);
  }
  if (paced_) rxPacer_.Spend(n);
  return n;
}

Micros VirtualModem::PrepareWait(std::vector<pollfd>& fds, bool receive, Micros now) {
  Micros deadline = kForever;
  if (state_ == State::kDialing) deadline = std::min(dialDeadline_, far_.PrepareWait(fds, false, false, now));
  const bool wantBytes = receive && Delivering();
  const Micros nextByte = paced_ ? rxPacer_.NextByte(now) : now;
  if (wantBytes && !toDte_.empty()) deadline = std::min(deadline, nextByte);
  if (state_ == State::kOnline) {
    const bool send = !toLine_.empty();
    // A paced modem watches the far end only when it may pass a byte on, so
    // that waiting data does not wake the pump before its time.
    bool take = false;
    if (wantBytes && toDte_.empty()) {
      if (nextByte <= now) {
        take = true;
      } else {
        deadline = std::min(deadline, nextByte);
      }
    }
    // The far end is asked even with nothing to move: a telnet call may
    // still hold answers to send.
    deadline = std::min(deadline, far_.PrepareWait(fds, take, send, now));
  }
  if (paced_) {
    const Micros txNext = txPacer_.NextByte(now);
    if (txNext > now) deadline = std::min(deadline, txNext);
  }
  return deadline;
}

void VirtualModem::Service(std::span<const pollfd> fds, Micros now) {
  if (state_ == State::kDialing) {
    FollowCall(far_.Continue(fds, now));
  } else if (state_ == State::kOnline) {
    FlushToLine(now);
  }
  if (state_ == State::kDialing && now >= dialDeadline_) EndCall(HayesResult::kNoCarrier);
}

}  // namespace rumo
