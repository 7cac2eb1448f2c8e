// The line faults the host plays in a Quick VAN transfer, once each, on its
// own output: on a data block it sends (a download) or its first reply once
// it has taken that block (an upload: "A", "N" or VSTAT), or on a control
// block or byte of its own (the VFILE, VENQ, RINIT, VRPOS, the last ACK).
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
  kStall,             // the block and all after it go out 20 seconds late
  kCancel,            // the host sends CAN in place of the block and gives up
  kEotNoise,          // a stray EOT before the block
  kCanNoise,          // a stray CAN before the block, which the far end takes for one
  kLoseVenq,          // the first VENQ is not sent (a download)
  kLoseVrpos,         // the first VRPOS is not sent (an upload)
  kLoseFinalAck,      // the ACK of the caller's EOT is not sent (an upload)
};

// Which data block the fault hits, counted from 1.
inline constexpr int kDefaultFaultBlock = 3;

}  // namespace rumo::host
