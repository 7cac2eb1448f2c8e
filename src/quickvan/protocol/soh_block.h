// The 132-byte SOH blocks the sender sends: the control blocks SINIT, VFILE
// and VENQ and the data blocks, built and recognised byte for byte.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "quickvan/protocol/line_codes.h"
#include "quickvan/protocol/outgoing_file.h"

namespace rumo {

using SohFrame = std::span<const std::uint8_t, kSohBlockSize>;

// What a complete frame is. Control blocks carry 0 in byte 1 and their type
// ("0".."2") in byte 2 under a Sum8 of bytes 0..130; data blocks carry their
// number and its complement under a Sum8 of the 128 file bytes. A data block
// numbered 0 is told from a control block by its complement 0xFF.
enum class SohKind : std::uint8_t { kInvalid, kSinit, kVfile, kVenq, kData };

[[nodiscard]] SohKind ClassifySohBlock(SohFrame frame);

// SINIT proposing window (1..99): bytes 3-4 "10", 5-6 the window, 7-8 "00".
[[nodiscard]] std::string SinitBlock(int window);

// VFILE: "01", the name (first 12 bytes), NUL, the size in decimal, NUL, the
// date as YYYYMMDD and the time as hhmmss.
[[nodiscard]] std::string VfileBlock(const OutgoingFile& file);

// VENQ naming the number of the last data block sent.
[[nodiscard]] std::string VenqBlock(std::uint8_t lastNumber);

// Data block with the wire number and up to 128 file bytes, NUL-padded.
[[nodiscard]] std::string DataBlock(std::uint8_t number, std::span<const std::uint8_t> record);

// The sender's proposed window of a SINIT (0 when unreadable).
[[nodiscard]] int SinitWindow(SohFrame frame);

// The name and size a VFILE announces. The name is the bytes up to the first
// NUL, at most 15 of them; the size is absent when its text is no number
// that fits 32 bits.
struct VfileBody {
  std::string name;
  std::optional<std::uint32_t> size;
};
[[nodiscard]] VfileBody ParseVfile(SohFrame frame);

// Byte 3 of a VENQ.
[[nodiscard]] inline std::uint8_t VenqNumber(SohFrame frame) { return frame[3]; }

// The wire number of a data block and its 128 file bytes.
[[nodiscard]] inline std::uint8_t DataNumber(SohFrame frame) { return frame[1]; }
[[nodiscard]] inline std::span<const std::uint8_t> DataRecord(SohFrame frame) {
  return frame.subspan(3, kRecordSize);
}

}  // namespace rumo
