// What one step of a transfer machine hands its driver: the bytes to send
// and the events to act on (status text, progress, file data, the end).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/utilities/clock.h"
#include "platform/utilities/sjis_text.h"
#include "quickvan/protocol/transfer_progress.h"

namespace rumo {

// The status line's new text (Shift-JIS).
struct StatusChanged {
  std::string text;
};

// Receiver: the file to create (a plain name) and the size the sender gave.
struct FileAnnounced {
  std::string name;
  std::uint32_t size = 0;
};

struct ProgressMade {
  TransferProgress progress;
};

// Sender: the driver reads length bytes of the file from offset and hands
// them to SupplyChunk; fewer bytes (a file shrunk meanwhile) are sent as NULs.
struct ChunkWanted {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};

// Receiver: bytes to append to the file, whole 128-byte records.
struct ChunkReceived {
  std::string bytes;
};

// Receiver: cut the file to length, the size the sender gave.
struct FileCut {
  std::uint32_t length = 0;
};

// One BEL to the console.
struct BellRung {};

enum class EndReason : std::uint8_t {
  kCompleted,
  kStopped,        // STOP
  kSilence,        // the far end sent nothing for the silence limit
  kNoAnswer,       // the receiver's tries ran out (no SINIT, no VFILE)
  kPeerCancelled,  // the far end gave up (a CAN, the sender's early EOT)
  kBadName,        // no usable file name in the VFILE
  kBadSize,        // no readable size in the VFILE
  kBlocksMissing,  // the end came with fewer blocks than were sent
  kSizeMismatch,   // the blocks do not fit the VFILE size
};

// The transfer is over. logLine: UPDOWN.LOG gets a line (the data phase
// began); elapsed is the time of the data phase.
struct TransferEnded {
  EndReason reason = EndReason::kCompleted;
  bool logLine = false;
  Micros elapsed = 0;
};

using TransferEvent = std::variant<StatusChanged, FileAnnounced, ProgressMade, ChunkWanted, ChunkReceived,
                                   FileCut, BellRung, TransferEnded>;

struct TransferStep {
  std::string send;
  std::vector<TransferEvent> events;
  // Feed: the bytes it took; those after the transfer's end are left for
  // whatever reads the line next.
  std::size_t taken = 0;
};

// The status line shows utf8, converted to Shift-JIS.
inline void AddStatus(TransferStep& step, std::string_view utf8) {
  step.events.emplace_back(StatusChanged{Sjis(utf8)});
}

}  // namespace rumo
