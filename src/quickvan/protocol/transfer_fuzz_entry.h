// Entry points for fuzz targets: untrusted bytes through each side of a
// transfer, with the timers run out after them.
#pragma once

#include <cstdint>
#include <span>

namespace rumo {

// A receiver takes data as the sender's bytes. When the first byte is odd it
// first takes a valid SINIT and VFILE, so that data reaches the data phase.
void FeedReceiverBytes(std::span<const std::uint8_t> data);

// A sender takes data as the receiver's bytes, its file all NULs. When the
// first byte is odd it first takes NAK, RINIT and VRPOS.
void FeedSenderBytes(std::span<const std::uint8_t> data);

}  // namespace rumo
