// ScriptedPeer: an in-process far end for tests. What it sends is scripted
// (at a time, after a line the program sent, after a byte count), what the
// program transmits is recorded, and CS, CD and faults switch mid-run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line/line_backend.h"

namespace rumo {

// When a scripted event happens.
struct PeerTrigger {
  enum class Kind { kAt, kAfterLine, kAfterBytes };
  Kind kind = Kind::kAt;
  Micros at = 0;          // kAt: clock time; kAfterLine: delay after the CR
  std::string line;       // kAfterLine: the sent line starts with this
  int occurrence = 1;     // kAfterLine: on the nth such line
  std::size_t bytes = 0;  // kAfterBytes: once this many bytes were sent
};

PeerTrigger At(Micros time);
PeerTrigger AfterLine(std::string_view start, Micros delay = 0, int occurrence = 1);
PeerTrigger AfterBytes(std::size_t count);

class ScriptedPeer final : public LineBackend {
 public:
  // Scripted events; each happens once.
  void Send(const PeerTrigger& when, std::string_view bytes);
  void SetCarrier(const PeerTrigger& when, bool on);
  void SetClearToSend(const PeerTrigger& when, bool on);
  // A silent far end delivers nothing; what it had sent stays queued.
  void SetSilent(const PeerTrigger& when, bool on);
  void SetTxReady(const PeerTrigger& when, bool on);

  // Immediate switches.
  void SetCarrier(bool on) { carrier_ = on; }
  void SetClearToSend(bool on) { clearToSend_ = on; }
  void SetTxReady(bool on) { txReady_ = on; }
  // Each transmitted byte comes straight back, as a host's echo does.
  void SetEcho(bool on) { echo_ = on; }
  // Whether DTR off drops the carrier, as a modem does (on by default).
  void SetHangUpOnDtr(bool on) { hangUpOnDtr_ = on; }

  [[nodiscard]] const std::string& Transmitted() const { return transmitted_; }
  // The lines sent so far, each without its CR.
  [[nodiscard]] const std::vector<std::string>& Lines() const { return lines_; }
  [[nodiscard]] bool Dtr() const { return dtr_; }
  [[nodiscard]] bool Rts() const { return rts_; }
  [[nodiscard]] int DtrDrops() const { return dtrDrops_; }
  // Calls of SetDtr and SetRts, changing or not.
  [[nodiscard]] int SignalWrites() const { return signalWrites_; }
  [[nodiscard]] std::uint32_t Speed() const { return speed_; }
  // Bytes sent by the far end and not yet delivered.
  [[nodiscard]] std::size_t Pending() const { return incoming_.size(); }

  void SetSpeed(std::uint32_t bitsPerSecond) override { speed_ = bitsPerSecond; }
  void SetDtr(bool on) override;
  void SetRts(bool on) override {
    ++signalWrites_;
    rts_ = on;
  }
  [[nodiscard]] bool ClearToSend() override { return clearToSend_; }
  [[nodiscard]] bool CarrierDetect() override { return carrier_; }
  [[nodiscard]] bool TxReady(Micros now) override;
  void Transmit(std::uint8_t byte, Micros now) override;
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override;
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, Micros now) override;
  void Service(std::span<const pollfd> fds, Micros now) override;

 private:
  enum class Action { kSend, kCarrier, kClearToSend, kSilent, kTxReady };
  struct Event {
    PeerTrigger when;
    Action action;
    std::string bytes;
    bool on = false;
    bool armed = false;  // the trigger has come; due at `due`
    Micros due = 0;
    bool done = false;
  };

  void Add(const PeerTrigger& when, Action action, std::string_view bytes, bool on);
  void LineSent(Micros now);
  // Performs the events due by now.
  void RunDue(Micros now);
  void Perform(Event& event);

  std::vector<Event> events_;
  std::string incoming_;
  std::string transmitted_;
  std::string currentLine_;
  std::vector<std::string> lines_;
  std::uint32_t speed_ = 0;
  int dtrDrops_ = 0;
  int signalWrites_ = 0;
  bool dtr_ = false;
  bool rts_ = false;
  bool carrier_ = false;
  bool clearToSend_ = true;
  bool silent_ = false;
  bool txReady_ = true;
  bool echo_ = false;
  bool hangUpOnDtr_ = true;
};

}  // namespace rumo
