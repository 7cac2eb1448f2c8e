// ModemLines: the modem-control lines of a serial port, what TIOCMGET reads
// and TIOCMBIS/TIOCMBIC switch. The device's own by default; a test puts the
// lines of a modem of its own here.
#pragma once

namespace rumo {

class ModemLines {
 public:
  virtual ~ModemLines() = default;
  // The TIOCM_ bits that are on; false when the lines cannot be read.
  virtual bool Read(int& bits) noexcept = 0;
  // Switches the lines of bits on or off. Async-signal-safe: the way out of
  // the process drops DTR through it.
  virtual void Switch(int bits, bool on) noexcept = 0;
};

// The lines of the tty open on fd, through the ioctls.
class DeviceModemLines final : public ModemLines {
 public:
  explicit DeviceModemLines(int fd) : fd_(fd) {}
  bool Read(int& bits) noexcept override;
  void Switch(int bits, bool on) noexcept override;

 private:
  int fd_;
};

}  // namespace rumo
