// The serial backend: raw 8N1 without flow control of the kernel's own (RTS
// is switched by the program), reads and writes that never block.
#include "platform/line/serial_port.h"

#include <fcntl.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/line/exclusive_use.h"
#include "platform/utilities/way_out.h"

namespace rumo {

namespace {

// Bytes the kernel may hold for sending before the transmitter counts as
// busy: a few milliseconds of line time, so SendLine keeps its pace.
constexpr int kOutputQueueLimit = 16;
// How long a reading of the modem-control lines stands: one tick.
constexpr Micros kLinesReadInterval = 10'000;

struct SpeedCode {
  std::uint32_t bitsPerSecond;
  speed_t code;
};

constexpr std::array<SpeedCode, 13> kSpeedCodes = {{
    {50, B50},
    {75, B75},
    {110, B110},
    {150, B150},
    {300, B300},
    {600, B600},
    {1200, B1200},
    {2400, B2400},
    {4800, B4800},
    {9600, B9600},
    {19200, B19200},
    {38400, B38400},
    {57600, B57600},
}};

speed_t SpeedCodeFor(std::uint32_t bitsPerSecond) {
  speed_t code = kSpeedCodes.front().code;
  for (const SpeedCode& entry : kSpeedCodes) {
    if (entry.bitsPerSecond <= bitsPerSecond) code = entry.code;
  }
  return code;
}

std::string Failure(const std::string& device, const char* what) {
  return "cannot use serial port " + device + ": " + what + ": " + std::strerror(errno);
}

}  // namespace

std::unique_ptr<SerialPort> SerialPort::Open(const std::string& device, std::string& error,
                                             ModemLines* lines) {
  UniqueFd fd(open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  // EBUSY: another process has the tty in exclusive mode.
  if (!fd.Valid() && errno == EBUSY) {
    error = InUseProblem("serial port " + device, FlockHolder(device));
    return nullptr;
  }
  if (!fd.Valid()) {
    error = Failure(device, "open");
    return nullptr;
  }
  // Two programs on one modem would mix their calls: the lock keeps out
  // other programs that lock, exclusive mode those that do not.
  if (!LockDevice(fd.Get())) {
    error = InUseProblem("serial port " + device, FlockHolder(device));
    return nullptr;
  }
  termios original{};
  if (tcgetattr(fd.Get(), &original) != 0) {
    error = Failure(device, "not a terminal");
    return nullptr;
  }
  ioctl(fd.Get(), TIOCEXCL);
  termios raw = original;
  cfmakeraw(&raw);
  raw.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS | HUPCL);
  raw.c_cflag |= CS8 | CREAD | CLOCAL;
  raw.c_iflag &= ~(IXON | IXOFF | IXANY);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(fd.Get(), TCSANOW, &raw) != 0) {
    error = Failure(device, "set raw mode");
    return nullptr;
  }
  std::unique_ptr<SerialPort> port(new SerialPort(std::move(fd), original, lines));
  port->SetSpeed(port->bitsPerSecond_);
  port->ReadLines();
  return port;
}

// Async-signal-safe: ioctl and tcsetattr on settled members only. The
// device is left free for the next run.
void SerialPort::DropLine(void* owner) {
  const auto& port = *static_cast<const SerialPort*>(owner);
  port.lines_->Switch(TIOCM_DTR, false);
  tcsetattr(port.fd_.Get(), TCSANOW, &port.original_);
  ioctl(port.fd_.Get(), TIOCNXCL);
}

SerialPort::SerialPort(UniqueFd fd, const termios& original, ModemLines* lines)
    : fd_(std::move(fd)),
      original_(original),
      deviceLines_(fd_.Get()),
      lines_(lines != nullptr ? lines : &deviceLines_) {
  SetWayOut(WayOut::kLine, &DropLine, this);
}

SerialPort::~SerialPort() {
  ClearWayOut(WayOut::kLine, this);
  tcsetattr(fd_.Get(), TCSADRAIN, &original_);
  ioctl(fd_.Get(), TIOCNXCL);
}

void SerialPort::SetSpeed(std::uint32_t bitsPerSecond) {
  bitsPerSecond_ = bitsPerSecond;
  termios settings{};
  if (tcgetattr(fd_.Get(), &settings) != 0) return;
  cfsetispeed(&settings, SpeedCodeFor(bitsPerSecond));
  cfsetospeed(&settings, SpeedCodeFor(bitsPerSecond));
  tcsetattr(fd_.Get(), TCSADRAIN, &settings);
}

// Lines that cannot be read (a device gone, a pseudo-terminal) read as off.
void SerialPort::ReadLines() {
  int bits = 0;
  lineBits_ = !broken_ && lines_->Read(bits) ? bits : 0;
}

void SerialPort::SetDtr(bool on) { lines_->Switch(TIOCM_DTR, on); }

void SerialPort::SetRts(bool on) {
  rts_ = on;
  lines_->Switch(TIOCM_RTS, on);
}

bool SerialPort::ClearToSend() { return (lineBits_ & TIOCM_CTS) != 0; }
bool SerialPort::CarrierDetect() { return (lineBits_ & TIOCM_CAR) != 0; }

bool SerialPort::TxReady(Micros /*now*/) {
  int queued = 0;
  return ioctl(fd_.Get(), TIOCOUTQ, &queued) != 0 || queued < kOutputQueueLimit;
}

void SerialPort::Transmit(std::uint8_t byte, Micros /*now*/) {
  // The queue limit keeps the kernel's buffer from filling, so this write
  // does not meet EAGAIN; a failed write loses the byte as a broken line would.
  [[maybe_unused]] const ssize_t written = write(fd_.Get(), &byte, 1);
}

std::size_t SerialPort::Receive(std::span<std::uint8_t> room, Micros /*now*/) {
  // With RTS off the modem holds its data; what the kernel already has waits.
  if (!rts_ || room.empty()) return 0;
  const ssize_t got = read(fd_.Get(), room.data(), room.size());
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}

Micros SerialPort::PrepareWait(std::vector<pollfd>& fds, bool receive, Micros now) {
  if (broken_) return kForever;
  if (receive && rts_) fds.push_back({fd_.Get(), POLLIN, 0});
  int queued = 0;
  if (ioctl(fd_.Get(), TIOCOUTQ, &queued) != 0 || queued < kOutputQueueLimit) return kForever;
  // The kernel gives no wake-up when its queue drains: wait the line time.
  const Micros byteTime = 10'000'000 / std::max<std::uint32_t>(bitsPerSecond_, 1);
  return now + (queued - kOutputQueueLimit + 1) * byteTime;
}

void SerialPort::Service(std::span<const pollfd> fds, Micros now) {
  // A device that went away reports hang-up for ever: stop watching it (its
  // CS and CD then read off).
  for (const pollfd& p : fds) {
    if (p.fd == fd_.Get() && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
      broken_ = true;
      lineBits_ = 0;
    }
  }
  if (now - linesReadAt_ < kLinesReadInterval && now >= linesReadAt_) return;
  linesReadAt_ = now;
  ReadLines();
}

}  // namespace rumo
