// VirtualModem: the built-in Hayes modem, the default line backend. It reads
// AT commands from the DTE, answers with result lines and dials by TCP (plain
// or telnet), or through whatever far end a test gives it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/line/hayes_command.h"
#include "platform/line/line_backend.h"
#include "platform/line/line_pacer.h"
#include "platform/line/modem_connection.h"
#include "platform/line/telnet_connection.h"

namespace rumo {

class VirtualModem final : public LineBackend {
 public:
  // phonebookPath: the file that maps telephone numbers to addresses.
  // paced: both directions move at the DTE speed, ten bits a byte.
  VirtualModem(std::string phonebookPath, bool paced);
  // The modem's calls go to far, which must outlive the modem.
  VirtualModem(ModemConnection& far, bool paced);
  ~VirtualModem() override;
  VirtualModem(const VirtualModem&) = delete;
  VirtualModem& operator=(const VirtualModem&) = delete;

  void SetSpeed(std::uint32_t bitsPerSecond) override;
  void SetDtr(bool on) override;
  void SetRts(bool on) override;
  [[nodiscard]] bool ClearToSend() override { return powered_; }
  [[nodiscard]] bool CarrierDetect() override { return powered_ && state_ == State::kOnline; }
  [[nodiscard]] bool TxReady(Micros now) override;
  void Transmit(std::uint8_t byte, Micros now) override;
  // On line: as many as the pacer and the modem's buffer allow, passed on
  // to the far end at once.
  std::size_t TransmitSome(std::span<const std::uint8_t> bytes, Micros now) override;
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override;
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, Micros now) override;
  void Service(std::span<const pollfd> fds, Micros now) override;

  // The power switch: off drops any call and CS; on starts from the
  // default settings.
  void SetPowered(bool on);

 private:
  enum class State { kCommand, kDialing, kOnline };

  // The DTE speed and the line's way out, for both constructors.
  void Start();

  // The line's way out: the call's connection ended.
  static void DropCall(void* owner);

  void RunCommandLine(const HayesCommandLine& line, Micros now);
  void Dial(const std::string& dialString, Micros now);
  void FollowCall(ModemConnection::Status status);
  // The call is over (or never came): back to command state with result.
  void EndCall(HayesResult result);
  void Queue(std::string_view bytes);
  void FlushToLine(Micros now);
  [[nodiscard]] bool Delivering() const { return rts_ && powered_; }

  std::unique_ptr<ModemConnection> ownFar_;  // the TCP call, unless given a far end
  TelnetConnection far_;                     // the call, with telnet when it asks for it
  bool paced_;
  HayesSettings settings_ = DefaultHayesSettings();
  HayesCommandReader reader_;
  State state_ = State::kCommand;
  Micros dialDeadline_ = 0;
  std::string toDte_;        // echo and results, ahead of anything from the far end
  std::string toLine_;       // for the far end, until the pump's next turn or while it takes no more
  Micros lastTransmit_ = 0;  // when the DTE gave the last byte of toLine_
  std::uint32_t dteSpeed_ = 2400;
  LinePacer txPacer_;
  LinePacer rxPacer_;
  bool dtr_ = false;
  bool rts_ = false;
  bool powered_ = true;
};

}  // namespace rumo
