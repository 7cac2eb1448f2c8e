// A Hayes modem on the far side of a pseudo-terminal, for the serial port's
// tests: the program's own SerialPort on the slave side; on the master side
// the built-in modem (VirtualModem) calling a far end of the test's, its
// modem-control lines handed to the port through the ModemLines seam, and
// the faults of real hardware to switch on. Everything runs in the test's
// thread on its virtual clock: before the program looks at the line, the
// bytes in the pty have arrived (a real wait on the kernel, bounded), so
// that nothing depends on how fast the kernel moves them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/line/hayes_command.h"
#include "platform/line/line_backend.h"
#include "platform/line/modem_connection.h"
#include "platform/line/modem_lines.h"
#include "platform/line/serial_port.h"
#include "platform/line/virtual_modem.h"
#include "platform/utilities/clock.h"
#include "platform/utilities/unique_fd.h"

namespace rumo {

class PtyModem final : public LineBackend, public ModemLines {
 public:
  // The modem dials far, which must outlive it. Ready() says whether the
  // pseudo-terminal and the port could be had.
  PtyModem(Clock& clock, ModemConnection& far);
  ~PtyModem() override;
  PtyModem(const PtyModem&) = delete;
  PtyModem& operator=(const PtyModem&) = delete;

  [[nodiscard]] bool Ready() const { return port_ != nullptr; }
  [[nodiscard]] const std::string& Device() const { return device_; }

  // Faults of real hardware.
  bool cdHeldOn = false;    // AT&C0, or a cable whose DCD is tied on
  bool ignoresDtr = false;  // AT&D0: DTR off leaves the call up
  bool threeWire = false;   // a 3-wire cable (or a bridge): CTS and CD never come
  bool mute = false;        // a wrong speed or device: nothing ever comes back

  // What the modem saw.
  [[nodiscard]] int DtrDrops() const { return dtrDrops_; }
  [[nodiscard]] int Escapes() const { return escapes_; }
  [[nodiscard]] bool Online() { return modem_.CarrierDetect(); }

  // The line as the program drives it: the port's, after the modem's turn.
  void SetSpeed(std::uint32_t bitsPerSecond) override;
  void SetDtr(bool on) override;
  void SetRts(bool on) override;
  [[nodiscard]] bool ClearToSend() override;
  [[nodiscard]] bool CarrierDetect() override;
  [[nodiscard]] bool TxReady(Micros now) override;
  void Transmit(std::uint8_t byte, Micros now) override;
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override;
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, Micros now) override;
  void Service(std::span<const pollfd> fds, Micros now) override;

  // The control lines the port reads and switches.
  bool Read(int& bits) noexcept override;
  void Switch(int bits, bool on) noexcept override;

 private:
  // The modem's turn: it takes what the program sent, acts, and what it
  // answers has reached the slave side.
  void Settle(Micros now);
  void TakeFromProgram(Micros now);
  void TakeByte(std::uint8_t byte, Micros now);
  void RunOnlineCommand(const HayesCommandLine& line);
  void Answer(std::string_view bytes);
  void GiveToProgram(Micros now);

  Clock& clock_;
  VirtualModem modem_;
  UniqueFd master_;
  UniqueFd holder_;  // the slave, for counting what waits there
  std::string device_;
  std::unique_ptr<SerialPort> port_;
  std::size_t toModem_ = 0;    // bytes the program wrote and the modem has not read
  std::size_t toProgram_ = 0;  // bytes the modem wrote and the program has not read
  std::string answer_;         // the modem's own answers in online command state
  int dtrDrops_ = 0;
  bool dtr_ = false;
  // The escape: "+++" between guard times while on line.
  Micros lastByteAt_ = 0;
  int pluses_ = 0;
  bool commandState_ = false;  // escaped: command lines are the modem's own
  HayesSettings settings_ = DefaultHayesSettings();
  HayesCommandReader reader_;
  int escapes_ = 0;
};

}  // namespace rumo
