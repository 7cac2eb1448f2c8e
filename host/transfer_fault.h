// The line faults the host plays in a Quick VAN transfer, once each, on its
// own output: on a data block it sends (a download) or the acknowledgement
// that counts that block (an upload), or on the VFILE it announces.
#pragma once

#include <cstdint>

namespace rumo::host {

enum class TransferFault : std::uint8_t {
  kNone,
  kLoseBlock,         // the block is not sent
  kRepeatBlock,       // the block goes out twice
  kCorruptBlock,      // a byte of the block is changed
  kCorruptControl,    // the first VFILE (download) or RINIT (upload) has a wrong checksum
  kNoiseBeforeBlock,  // stray bytes, an SOH among them, before the block
  kLateChecksum,      // the block's last byte comes two seconds after the rest
  kSilence,           // from the block on the host sends nothing and hears nothing
  kDropLine,          // the host hangs up in place of the block
  kEscapingName,      // the VFILE names a file in the folder above
  kWrongSize,         // the VFILE announces 300 bytes more than are sent
};

// Which data block the fault hits, counted from 1.
inline constexpr int kDefaultFaultBlock = 3;

}  // namespace rumo::host
