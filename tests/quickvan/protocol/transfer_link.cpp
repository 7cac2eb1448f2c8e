// The in-memory line between the two machines.
#include "quickvan/protocol/transfer_link.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "quickvan/protocol/line_codes.h"

namespace rumo::test {

// Joins a sender and a receiver in memory over two one-way lines, with a clock that moves only
// once both lines are empty. Run starts the machines and carries the bytes across; the steps they
// return go through ApplySender and ApplyReceiver, which put the bytes on the far machine's line
// and record the events. Put applies faults by a byte's index in sent, which keeps the line as it
// was before any damage, so a resend has new indexes and escapes a fault whose range has passed.
void LineDirection::Put(const std::string& bytes) {
  for (char byte : bytes) {
    const std::size_t index = sent.size();
    sent += byte;
    bool dropped = false;
    bool repeatEnds = false;
    for (const LineFault& f : faults) {
      const bool inRange = index >= f.at && index < f.at + f.count;
      switch (f.kind) {
        case LineFault::Kind::kDrop: dropped = dropped || inRange; break;
        case LineFault::Kind::kFlip:
          if (index == f.at) byte = static_cast<char>(byte ^ 0x55);
          break;
        case LineFault::Kind::kInsert:
          if (index == f.at) queue += f.text;
          break;
        case LineFault::Kind::kRepeat:
          if (inRange) repeated_ += byte;
          repeatEnds = repeatEnds || index + 1 == f.at + f.count;
          break;
      }
    }
    if (!dropped) queue += byte;
    // The copy follows the last byte of its range: a repeat of 3 bytes at 100 queues bytes 100 to
    // 102 and then the same three again.
    if (repeatEnds) queue += std::exchange(repeated_, {});
  }
}

// Members are initialised in the order the class declares them, so sender must stay ahead of file
// there: its size is read from fileBytes before the move empties it.
TransferLink::TransferLink(std::string fileBytes, SenderOptions senderOptions,
                           ReceiverOptions receiverOptions)
    : sender(
          OutgoingFile{.name = "DATA.BIN",
                       .size = static_cast<std::uint32_t>(fileBytes.size()),
                       .stamp = {.year = 1994, .month = 3, .day = 7, .hour = 21, .minute = 5, .second = 9}},
          senderOptions),
      receiver(receiverOptions),
      file(std::move(fileBytes)) {}

void TransferLink::Run(Micros limit) {
  ApplyReceiver(receiver.Start(now));
  ApplySender(sender.Start(now));
  while (!(sender.Finished() && receiver.Finished()) && now <= limit) {
    if (beforeByte) beforeByte(*this);
    bool moved = false;
    if (!toReceiver.queue.empty()) {
      const std::string byte = toReceiver.queue.substr(0, 1);
      toReceiver.queue.erase(0, 1);
      ApplyReceiver(receiver.Feed(AsBytes(byte), now));
      moved = true;
    }
    if (!toSender.queue.empty()) {
      const std::string byte = toSender.queue.substr(0, 1);
      toSender.queue.erase(0, 1);
      ApplySender(sender.Feed(AsBytes(byte), now));
      moved = true;
    }
    // Time stands still while bytes move, so a transfer that needs no timer ends at 0.
    if (moved) continue;
    const Micros next = std::min(sender.NextDeadline(), receiver.NextDeadline());
    if (next == kForever) break;
    // A deadline may already lie behind the clock, which must not run backwards.
    now = std::max(now, next);
    ApplySender(sender.Tick(now));
    ApplyReceiver(receiver.Tick(now));
  }
}

void TransferLink::ApplySender(const TransferStep& step) {
  toReceiver.Put(step.send);
  for (const TransferEvent& event : step.events) {
    if (const auto* s = std::get_if<StatusChanged>(&event)) senderStatus.push_back(s->text);
    if (const auto* p = std::get_if<ProgressMade>(&event)) senderProgress = p->progress;
    if (const auto* e = std::get_if<TransferEnded>(&event)) senderEnd = *e;
    if (std::holds_alternative<BellRung>(event)) ++bells;
    if (const auto* c = std::get_if<ChunkWanted>(&event)) {
      // substr throws for an offset past the end, so such a request gets an empty chunk.
      const std::string chunk = c->offset < file.size() ? file.substr(c->offset, c->length) : "";
      ApplySender(sender.SupplyChunk(AsBytes(chunk), now));
    }
  }
}

void TransferLink::ApplyReceiver(const TransferStep& step) {
  toSender.Put(step.send);
  for (const TransferEvent& event : step.events) {
    if (const auto* s = std::get_if<StatusChanged>(&event)) receiverStatus.push_back(s->text);
    if (const auto* p = std::get_if<ProgressMade>(&event)) receiverProgress = p->progress;
    if (const auto* e = std::get_if<TransferEnded>(&event)) receiverEnd = *e;
    if (const auto* a = std::get_if<FileAnnounced>(&event)) announced = *a;
    if (std::holds_alternative<BellRung>(event)) ++bells;
    if (const auto* c = std::get_if<ChunkReceived>(&event)) {
      written += c->bytes;
      ++chunksWritten;
    }
    if (const auto* f = std::get_if<FileCut>(&event)) written.resize(f->length);
  }
}

std::string PatternFile(std::size_t size) {
  std::string bytes(size, '\0');
  // The i / 251 term breaks the period of 256 that i * 7 has alone: byte 0 is 0 but byte 256 is 1,
  // so blocks two apart differ.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

}  // namespace rumo::test
