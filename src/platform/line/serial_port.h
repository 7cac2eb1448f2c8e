// SerialPort: a real tty as the line, through termios (raw 8N1) and its
// modem-control lines; the tty's own settings come back when it closes, and
// on every way out of the process with DTR off.
#pragma once

#include <termios.h>

#include <memory>
#include <string>

#include "platform/line/line_backend.h"
#include "platform/line/modem_lines.h"
#include "platform/utilities/unique_fd.h"

namespace rumo {

class SerialPort final : public LineBackend {
 public:
  // Opens and sets up device; null with a message naming it on failure.
  // lines, when given, stands for the device's own modem-control lines and
  // must outlive the port.
  static std::unique_ptr<SerialPort> Open(const std::string& device, std::string& error,
                                          ModemLines* lines = nullptr);
  ~SerialPort() override;
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Rates without a termios constant are set to the nearest lower one.
  void SetSpeed(std::uint32_t bitsPerSecond) override;
  void SetDtr(bool on) override;
  void SetRts(bool on) override;
  // As last read: the lines are read at most once a tick, when the pump has
  // woken (on a USB adapter each read is a transfer of its own).
  [[nodiscard]] bool ClearToSend() override;
  [[nodiscard]] bool CarrierDetect() override;
  [[nodiscard]] bool TxReady(Micros now) override;
  void Transmit(std::uint8_t byte, Micros now) override;
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override;
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, Micros now) override;
  void Service(std::span<const pollfd> fds, Micros now) override;

 private:
  SerialPort(UniqueFd fd, const termios& original, ModemLines* lines);
  // The line's way out: DTR off (a modem drops the call) and the tty's own settings.
  static void DropLine(void* owner);
  void ReadLines();

  UniqueFd fd_;
  termios original_;
  DeviceModemLines deviceLines_;
  ModemLines* lines_;
  int lineBits_ = 0;  // as last read
  Micros linesReadAt_ = 0;
  std::uint32_t bitsPerSecond_ = 9600;
  bool rts_ = false;
  bool broken_ = false;  // the device reported hang-up or error
};

}  // namespace rumo
