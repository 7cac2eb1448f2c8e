// The built-in modem seen from the DTE, as the patrol benchmark measures a
// call: the bytes each way, the first and last byte's time, the line's idle
// gaps, the bytes that crossed others on the full-duplex line, and the
// caller's answers, each with how much of the host's text had arrived before
// it, so that the same dialogue can be replayed to a host without RUMO.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line/line_backend.h"
#include "platform/machine/timer.h"

namespace rumo {

// What the caller sent while the call was up, after `hostBytes` bytes of
// the host's text had reached it.
struct CallerAnswer {
  std::uint64_t hostBytes = 0;
  std::string bytes;
};

// How a paced line moves bytes: received bytes less than busyGap apart keep
// the host's half of the line busy between them; the modem's bucket of
// bucketBytes fills in bucketFill. All 0 for an unpaced line.
struct LinePacing {
  Micros busyGap = 0;
  std::size_t bucketBytes = 0;
  Micros bucketFill = 0;
};

class LineRecorder final : public LineBackend {
 public:
  // A pause on the line longer than idleGap counts as idle. The timer's pauses are noted at the first and
  // last byte.
  LineRecorder(LineBackend& inner, const TimerState& timer, Micros idleGap, LinePacing pacing = {})
      : inner_(inner),
        timer_(timer),
        idleGap_(idleGap),
        busyGap_(pacing.busyGap),
        bucketBytes_(pacing.bucketBytes),
        bucketFill_(pacing.bucketFill) {}

  void SetSpeed(std::uint32_t bitsPerSecond) override { inner_.SetSpeed(bitsPerSecond); }
  void SetDtr(bool on) override { inner_.SetDtr(on); }
  void SetRts(bool on) override { inner_.SetRts(on); }
  [[nodiscard]] bool ClearToSend() override { return inner_.ClearToSend(); }
  [[nodiscard]] bool CarrierDetect() override { return inner_.CarrierDetect(); }
  [[nodiscard]] bool TxReady(Micros now) override { return inner_.TxReady(now); }
  void Transmit(std::uint8_t byte, Micros now) override {
    inner_.Transmit(byte, now);
    ++sent;
    Moved(now);
    if (InPause(now)) {
      ++sentInPauses;
    } else {
      sentAt_.push_back(now);
    }
    Remember(std::string_view(reinterpret_cast<const char*>(&byte), 1));
    if (!hostTalking_ || !inner_.CarrierDetect()) return;
    if (answers.empty() || answers.back().hostBytes != hostBytes) answers.push_back({hostBytes, {}});
    answers.back().bytes += static_cast<char>(byte);
  }
  std::size_t Receive(std::span<std::uint8_t> room, Micros now) override {
    // The modem's NO CARRIER comes after the call.
    const bool online = inner_.CarrierDetect();
    const std::size_t n = inner_.Receive(room, now);
    if (n == 0) return 0;
    received += n;
    if (InPause(now)) {
      receivedInPauses += n;
    } else {
      NoteHeadStart(n, now);
    }
    Moved(now);
    if (receivedAt_.empty() || receivedAt_.back() != now) receivedAt_.push_back(now);
    const std::string_view bytes(reinterpret_cast<const char*>(room.data()), n);
    Remember(bytes);
    if (online) CountHostBytes(bytes);
    return n;
  }
  Micros PrepareWait(std::vector<pollfd>& fds, bool receive, Micros now) override {
    return inner_.PrepareWait(fds, receive, now);
  }
  void Service(std::span<const pollfd> fds, Micros now) override { inner_.Service(fds, now); }

  // The bytes sent outside the program's pauses while the host's half of
  // the line was busy: between two received pieces less than busyGap apart.
  [[nodiscard]] std::uint64_t Crossing() const {
    std::uint64_t n = 0;
    for (const Micros at : sentAt_) {
      const auto next = std::ranges::upper_bound(receivedAt_, at);
      if (next != receivedAt_.begin() && next != receivedAt_.end() && *next - *(next - 1) < busyGap_) ++n;
    }
    return n;
  }

  void PrintGaps(Micros atLeast) const {
    for (const Gap& gap : gaps) {
      if (gap.length < atLeast) continue;
      std::printf("  idle %.3f s at %.3f s after \"%s\"\n", static_cast<double>(gap.length) / 1e6,
                  static_cast<double>(gap.at - firstByte) / 1e6, Printable(gap.before).c_str());
    }
  }

  std::uint64_t sent = 0;
  std::uint64_t received = 0;
  std::uint64_t hostBytes = 0;  // received from the host itself, after the modem's CONNECT
  // Moved while the program was in one of its own pauses.
  std::uint64_t sentInPauses = 0;
  std::uint64_t receivedInPauses = 0;
  // Received outside the pauses ahead of the line's rate: a paced modem's
  // bucket lets a few bytes through at once after a silence.
  std::uint64_t receivedAhead = 0;
  Micros firstByte = -1;
  Micros lastByte = 0;
  Micros idle = 0;  // the sum of the gaps longer than idleGap
  // The time the program had spent in its own pauses by its first and last byte.
  Micros pausedByFirstByte = 0;
  Micros pausedByLastByte = 0;
  struct Gap {
    Micros at;  // the last byte before it
    Micros length;
    std::string before;  // the last bytes either way before it
  };
  std::vector<Gap> gaps;
  std::vector<CallerAnswer> answers;

 private:
  static constexpr std::size_t kRemembered = 24;

  [[nodiscard]] bool InPause(Micros now) const { return timer_.pauseEnds > now; }
  void NoteHeadStart(std::size_t n, Micros now) {
    if (bucketBytes_ == 0) return;
    if (now - lastReceived_ >= bucketFill_) burstLeft_ = bucketBytes_;
    const std::size_t ahead = std::min(n, burstLeft_);
    burstLeft_ -= ahead;
    receivedAhead += ahead;
    lastReceived_ = now;
  }
  // The modem's own lines come first: its CONNECT line ends where the host's text begins.
  void CountHostBytes(std::string_view bytes) {
    if (hostTalking_) {
      hostBytes += bytes.size();
      return;
    }
    for (std::size_t i = 0; i < bytes.size() && !hostTalking_; ++i) {
      connectLine_ += bytes[i];
      hostTalking_ = bytes[i] == '\n' && connectLine_.find("CONNECT") != std::string::npos;
      if (bytes[i] == '\n') connectLine_.clear();
      if (hostTalking_) hostBytes += bytes.size() - i - 1;
    }
  }
  void Remember(std::string_view bytes) {
    last_ += bytes.substr(bytes.size() - std::min(bytes.size(), kRemembered));
    if (last_.size() > kRemembered) last_.erase(0, last_.size() - kRemembered);
  }
  void Moved(Micros now) {
    if (firstByte < 0) {
      firstByte = now;
      pausedByFirstByte = PausedBy(timer_, now);
    }
    const Micros gap = now - lastByte;
    if (lastByte > 0 && gap > idleGap_) {
      idle += gap;
      gaps.push_back({lastByte, gap, last_});
    }
    lastByte = now;
    pausedByLastByte = PausedBy(timer_, now);
  }
  // Control bytes as <XX>.
  static std::string Printable(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
      const auto u = static_cast<unsigned char>(c);
      if (u >= 0x20 && u < 0x7F) {
        out += c;
      } else {
        std::array<char, 8> hex{};
        std::snprintf(hex.data(), hex.size(), "<%02X>", u);
        out += hex.data();
      }
    }
    return out;
  }

  LineBackend& inner_;
  const TimerState& timer_;
  Micros idleGap_;
  Micros busyGap_;
  std::size_t bucketBytes_;
  Micros bucketFill_;
  Micros lastReceived_ = 0;
  std::size_t burstLeft_ = 0;
  bool hostTalking_ = false;
  std::string connectLine_;
  std::string last_;
  std::vector<Micros> sentAt_;
  std::vector<Micros> receivedAt_;
};

}  // namespace rumo
