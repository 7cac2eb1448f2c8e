// The modem's turn comes whenever the program looks at the line. Its escape
// is a Hayes modem's: "+++" after a second of silence, a second of silence
// after it, then command lines of its own until ATH or ATO.
#include "line/pty_modem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace rumo {
namespace {

// Plays the modem on the master side of a pseudo-terminal while a SerialPort works the slave side.
// Receive, PrepareWait, Service and the CTS and carrier queries run Settle first: it takes the
// program's bytes, hands them to the built-in modem or to the online command reader, and writes
// the answers back. toModem_ and toProgram_ count the bytes under way in each direction, which
// tells Settle how many to wait for. The port comes back through Read and Switch for its control
// lines.
constexpr Micros kGuardTime = 1'000'000;  // S12 = 50
// The modem writes no more ahead of the program than a pty's line
// discipline holds, so that all it wrote is there to be read.
constexpr std::size_t kWindow = 2048;
// Real time, not the test's clock, which stands still while the kernel moves bytes.
constexpr auto kKernelPatience = std::chrono::seconds(5);

std::size_t Waiting(int fd) {
  int n = 0;
  return ioctl(fd, FIONREAD, &n) == 0 ? static_cast<std::size_t>(n) : 0;
}

// Until fd holds at least count bytes; the kernel moves pty bytes on its own time.
void AwaitBytes(int fd, std::size_t count) {
  const auto end = std::chrono::steady_clock::now() + kKernelPatience;
  while (Waiting(fd) < count) {
    if (std::chrono::steady_clock::now() > end) {
      ADD_FAILURE() << "the pseudo-terminal did not deliver " << count << " bytes";
      return;
    }
    pollfd p{fd, POLLIN, 0};
    // Sleeps only while nothing is there: with some bytes waiting but too few, poll would return
    // at once.
    if (Waiting(fd) == 0) poll(&p, 1, 10);
    std::this_thread::yield();
  }
}

}  // namespace

// A return before the port is opened leaves port_ null, which is what Ready() reports.
PtyModem::PtyModem(Clock& clock, ModemConnection& far)
    : clock_(clock), modem_(far, false), master_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
  modem_.SetDtr(true);
  if (!master_.Valid() || grantpt(master_.Get()) != 0 || unlockpt(master_.Get()) != 0) return;
  device_ = ptsname(master_.Get());
  holder_.Reset(open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!holder_.Valid()) return;
  std::string error;
  port_ = SerialPort::Open(device_, error, this);
  EXPECT_TRUE(port_) << error;
}

// The port was given this object for its control lines, so it goes first, while the members Switch
// uses are still alive.
PtyModem::~PtyModem() { port_.reset(); }

void PtyModem::Settle(Micros now) {
  TakeFromProgram(now);
  // Checked after the program's bytes are in, since a late byte cancels the escape: with the third
  // "+" at 4.0 s it falls due at 5.0 s, but a byte at 4.5 s sets pluses_ back to 0.
  if (pluses_ == 3 && !commandState_ && now - lastByteAt_ >= kGuardTime && modem_.CarrierDetect()) {
    commandState_ = true;
    pluses_ = 0;
    ++escapes_;
    reader_.Reset();
    Answer("\r\nOK\r\n");
  }
  std::vector<pollfd> none;
  static_cast<void>(modem_.PrepareWait(none, true, now));
  modem_.Service(none, now);
  GiveToProgram(now);
}

void PtyModem::TakeFromProgram(Micros now) {
  if (toModem_ == 0) return;
  AwaitBytes(master_.Get(), toModem_);
  std::array<std::uint8_t, 256> bytes{};
  while (toModem_ > 0) {
    const ssize_t got = read(master_.Get(), bytes.data(), std::min(bytes.size(), toModem_));
    if (got <= 0) break;
    toModem_ -= static_cast<std::size_t>(got);
    for (ssize_t i = 0; i < got; ++i) TakeByte(bytes[static_cast<std::size_t>(i)], now);
  }
}

void PtyModem::TakeByte(std::uint8_t byte, Micros now) {
  // Measured before lastByteAt_ moves on, or the silence before a "+" would read as zero.
  const Micros quiet = now - lastByteAt_;
  lastByteAt_ = now;
  // A mute modem still drains the pty, so the count of bytes under way stays right.
  if (mute) return;
  if (commandState_) {
    if (settings_.echo) Answer(std::string(1, static_cast<char>(byte)));
    if (const std::optional<HayesCommandLine> line = reader_.Feed(byte, settings_)) RunOnlineCommand(*line);
    return;
  }
  if (modem_.CarrierDetect()) {
    // Only the first "+" needs the silence before it; a fourth, or another byte, starts the count
    // again. The pluses still go on to the far end as data.
    const bool plus = byte == '+' && pluses_ < 3 && (pluses_ > 0 || quiet >= kGuardTime);
    pluses_ = plus ? pluses_ + 1 : 0;
  }
  modem_.Transmit(byte, now);
}

void PtyModem::RunOnlineCommand(const HayesCommandLine& line) {
  const bool hangUp = line.commands.find_first_of("Hh") != std::string::npos;
  // H wins over O in the same line; with neither, the modem stays in command state.
  commandState_ = !hangUp && line.commands.find_first_of("Oo") == std::string::npos;
  if (hangUp) {
    // The call ends as DTR would end it; the modem's NO CARRIER for that is
    // not said, ATH is answered OK.
    modem_.SetDtr(false);
    // Back on for the next call. Switched on the built-in modem directly, so DtrDrops() does not
    // count it.
    modem_.SetDtr(true);
    std::array<std::uint8_t, 256> discard{};
    while (modem_.Receive(discard, clock_.Now()) > 0) {
    }
  }
  Answer("\r\nOK\r\n");
}

void PtyModem::Answer(std::string_view bytes) { answer_ += bytes; }

void PtyModem::GiveToProgram(Micros now) {
  // Own answers go first, the far end's bytes fill the rest: with 2000 bytes unread there is room
  // for 48, so a 6-byte OK leaves 42.
  if (!mute && toProgram_ < kWindow) {
    std::string out = answer_.substr(0, kWindow - toProgram_);
    answer_.erase(0, out.size());
    std::array<std::uint8_t, kWindow> room{};
    const std::size_t n = modem_.Receive(std::span(room).first(kWindow - toProgram_ - out.size()), now);
    out.append(reinterpret_cast<const char*>(room.data()), n);
    for (std::size_t sent = 0; sent < out.size();) {
      const ssize_t wrote = write(master_.Get(), out.data() + sent, out.size() - sent);
      if (wrote <= 0) {
        ADD_FAILURE() << "the pseudo-terminal took no more";
        break;
      }
      sent += static_cast<std::size_t>(wrote);
    }
    toProgram_ += out.size();
  }
  if (toProgram_ > 0) AwaitBytes(holder_.Get(), toProgram_);
}

void PtyModem::SetSpeed(std::uint32_t bitsPerSecond) {
  port_->SetSpeed(bitsPerSecond);
  modem_.SetSpeed(bitsPerSecond);
}

void PtyModem::SetDtr(bool on) { port_->SetDtr(on); }
void PtyModem::SetRts(bool on) { port_->SetRts(on); }

bool PtyModem::ClearToSend() {
  Settle(clock_.Now());
  return port_->ClearToSend();
}

bool PtyModem::CarrierDetect() {
  Settle(clock_.Now());
  return port_->CarrierDetect();
}

bool PtyModem::TxReady(Micros now) { return port_->TxReady(now); }

void PtyModem::Transmit(std::uint8_t byte, Micros now) {
  port_->Transmit(byte, now);
  ++toModem_;
}

std::size_t PtyModem::Receive(std::span<std::uint8_t> room, Micros now) {
  Settle(now);
  const std::size_t n = port_->Receive(room, now);
  // Held at zero, as the unsigned count would otherwise wrap.
  toProgram_ -= std::min(n, toProgram_);
  return n;
}

Micros PtyModem::PrepareWait(std::vector<pollfd>& fds, bool receive, Micros now) {
  Settle(now);
  Micros deadline = port_->PrepareWait(fds, receive, now);
  std::vector<pollfd> none;
  // With the window full GiveToProgram takes nothing more, so bytes from the far end are no reason
  // to wake.
  deadline = std::min(deadline, modem_.PrepareWait(none, receive && toProgram_ < kWindow, now));
  // The escape comes from silence, with no byte to end the wait, so its due time must bound the
  // sleep.
  if (pluses_ == 3 && !commandState_) deadline = std::min(deadline, lastByteAt_ + kGuardTime);
  return deadline;
}

void PtyModem::Service(std::span<const pollfd> fds, Micros now) {
  Settle(now);
  port_->Service(fds, now);
}

bool PtyModem::Read(int& bits) noexcept {
  bits = 0;
  // The read succeeds with every line off, rather than failing.
  if (threeWire) return true;
  bits = TIOCM_DSR | TIOCM_CTS;
  if (cdHeldOn || modem_.CarrierDetect()) bits |= TIOCM_CAR;
  return true;
}

void PtyModem::Switch(int bits, bool on) noexcept {
  if ((bits & TIOCM_DTR) != 0) {
    // Counts only the change from on to off, and does so even when the modem ignores DTR.
    if (dtr_ && !on) ++dtrDrops_;
    dtr_ = on;
    if (!ignoresDtr) {
      modem_.SetDtr(on);
      if (!on) commandState_ = false;
    }
  }
  if ((bits & TIOCM_RTS) != 0) modem_.SetRts(on);
}

}  // namespace rumo
