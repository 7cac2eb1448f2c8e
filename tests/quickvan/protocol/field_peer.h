// Quick VAN as peers in the field speak it, written from the rules alone and
// sharing no code with the program's machines: a sender and a receiver that
// the machines must get along with. "N" names the block wanted next and the
// sender goes back to it; a CAN ends every state; a lost VRPOS is asked for
// again; an EOT ends the data only after VENQ or with nothing missing; the
// sender waits 60 s for the last ACK.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/utilities/clock.h"

namespace rumo::test {

// What one side of a transfer offers the wire between two of them.
class Party {
 public:
  virtual ~Party() = default;
  // The bytes to send at the start, after bytes arrived, or at the deadline.
  virtual std::string Start(Micros now) = 0;
  virtual std::string Feed(std::string_view bytes, Micros now) = 0;
  virtual std::string Tick(Micros now) = 0;
  // The user gives up (STOP): the side cancels as it does.
  virtual std::string Cancel(Micros now) = 0;
  [[nodiscard]] virtual Micros Deadline() const = 0;
  [[nodiscard]] virtual bool Finished() const = 0;
  // The side ended with the transfer complete.
  [[nodiscard]] virtual bool Succeeded() const = 0;
};

class FieldSender final : public Party {
 public:
  FieldSender(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
  std::string Start(Micros now) override;
  std::string Feed(std::string_view bytes, Micros now) override;
  std::string Tick(Micros now) override;
  std::string Cancel(Micros now) override;
  [[nodiscard]] Micros Deadline() const override;
  [[nodiscard]] bool Finished() const override { return state_ == State::kDone; }
  [[nodiscard]] bool Succeeded() const override { return ok_; }

 private:
  enum class State : std::uint8_t { kNak, kRinit, kVrpos, kData, kAck, kDone };
  void OnReply(std::string_view reply, std::string& out);
  void Pump(std::string& out);
  [[nodiscard]] std::string Block(std::uint32_t n) const;
  std::string Give();

  std::string name_;
  std::string file_;
  State state_ = State::kNak;
  bool ok_ = false;
  std::string reply_;  // a reply block being gathered, from its STX
  bool inReply_ = false;
  int window_ = 1;
  std::uint32_t total_ = 0;
  std::uint32_t next_ = 1;
  std::uint32_t acked_ = 0;
  std::uint32_t high_ = 0;
  bool venqDue_ = true;
  Micros heard_ = 0;
};

class FieldReceiver final : public Party {
 public:
  std::string Start(Micros now) override;
  std::string Feed(std::string_view bytes, Micros now) override;
  std::string Tick(Micros now) override;
  std::string Cancel(Micros now) override;
  [[nodiscard]] Micros Deadline() const override;
  [[nodiscard]] bool Finished() const override { return state_ == State::kDone; }
  [[nodiscard]] bool Succeeded() const override { return ok_; }
  // The file as kept: only after a complete transfer.
  [[nodiscard]] const std::string& Kept() const { return kept_; }

 private:
  enum class State : std::uint8_t { kSinit, kVfile, kData, kEot, kDone };
  void OnFrame(std::string_view frame, std::string& out);
  void Finish();
  std::string Fail();

  State state_ = State::kSinit;
  bool ok_ = false;
  std::string frame_;  // an SOH frame being gathered
  int tries_ = 0;
  int window_ = 20;
  std::uint32_t size_ = 0;
  std::string data_;
  std::uint32_t taken_ = 0;
  bool heardData_ = false;
  bool askedForGap_ = false;
  bool venqShort_ = false;
  std::string kept_;
  Micros resend_ = 0;
  Micros heard_ = 0;
};

}  // namespace rumo::test
