// The timers, tries and sizes both sides of a transfer keep to.
#pragma once

#include "platform/utilities/clock.h"

namespace rumo {

// Each wait of the receiver; its data-phase silence brings the last
// acknowledgement again.
inline constexpr Micros kReplyWait = 10'000'000;
// NAK, RINIT and VRPOS are sent at most this often; the receiver gives up
// one wait after the last. The same number of rounds without the missing blocks ends
// a transfer that came to its end short.
inline constexpr int kMaxSends = 9;
// Nothing of the protocol (no whole block, reply or protocol byte) from the
// far end for this long ends a transfer as a STOP would;
// the driver may pass its own host-silence limit instead.
inline constexpr Micros kTransferSilenceLimit = Micros{3} * 60 * 1'000'000;
// The sender waits this long for the ACK of its EOT, counted from the last
// thing it heard, then gives up: the receiver may have ended already.
inline constexpr Micros kFinalAckWait = Micros{60} * 1'000'000;
// Records gathered before a disk write (receiver) or read (sender): 32 KiB,
// so that a fast line costs few system calls.
inline constexpr int kChunkRecords = 256;
// The window the sender proposes and the largest each side takes.
inline constexpr int kProposedWindow = 20;
inline constexpr int kReceiverMaxWindow = 20;
inline constexpr int kSenderMaxWindow = 99;

}  // namespace rumo
