// Both sides of a transfer joined in memory: bytes go one at a time in each
// direction through a line that can lose, change, add or repeat bytes, and
// time jumps to the nearest deadline whenever the line is quiet.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/quickvan_receiver.h"
#include "quickvan/protocol/quickvan_sender.h"

namespace rumo::test {

struct LineFault {
  enum class Kind { kDrop, kFlip, kInsert, kRepeat };
  Kind kind = Kind::kDrop;
  std::size_t at = 0;     // index of the byte in its direction's stream
  std::size_t count = 1;  // kDrop, kRepeat: how many bytes from at
  std::string text;       // kInsert: sent before byte at
};

inline LineFault Drop(std::size_t at, std::size_t count = 1) {
  return {LineFault::Kind::kDrop, at, count, ""};
}
inline LineFault Flip(std::size_t at) { return {LineFault::Kind::kFlip, at, 1, ""}; }
inline LineFault Insert(std::size_t at, std::string text) {
  return {LineFault::Kind::kInsert, at, 0, std::move(text)};
}
inline LineFault Repeat(std::size_t at, std::size_t count) {
  return {LineFault::Kind::kRepeat, at, count, ""};
}

// A direction of the line with its faults.
class LineDirection {
 public:
  std::vector<LineFault> faults;
  // Bytes in flight, the next to arrive first.
  std::string queue;
  // Every byte handed to the line, before its faults.
  std::string sent;

  void Put(const std::string& bytes);

 private:
  std::string repeated_;
};

// Byte offsets in the sender's stream when nothing is resent.
inline constexpr std::size_t kFirstDataAt = 2 * kSohBlockSize;  // after SINIT and VFILE
constexpr std::size_t DataBlockAt(std::size_t n) { return kFirstDataAt + (n - 1) * kSohBlockSize; }

class TransferLink {
 public:
  explicit TransferLink(std::string file, SenderOptions senderOptions = {},
                        ReceiverOptions receiverOptions = {});

  // Runs until both sides have ended, the line is quiet with no deadline, or
  // the virtual time passes limit. beforeByte runs before each exchange.
  void Run(Micros limit = 60LL * 60 * 1'000'000);

  QuickVanSender sender;
  QuickVanReceiver receiver;
  LineDirection toReceiver;
  LineDirection toSender;
  std::function<void(TransferLink&)> beforeByte;
  Micros now = 0;

  // What the driver of each side did with the events.
  std::string file;
  std::string written;
  std::optional<FileAnnounced> announced;
  std::optional<TransferEnded> senderEnd;
  std::optional<TransferEnded> receiverEnd;
  std::vector<std::string> senderStatus;  // Shift-JIS
  std::vector<std::string> receiverStatus;
  std::optional<TransferProgress> senderProgress;
  std::optional<TransferProgress> receiverProgress;
  int chunksWritten = 0;
  int bells = 0;

  void ApplySender(const TransferStep& step);
  void ApplyReceiver(const TransferStep& step);
};

// The size of each file in a transfer, as bytes with a pattern.
std::string PatternFile(std::size_t size);

}  // namespace rumo::test
