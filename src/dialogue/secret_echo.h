// The host's echo of a secret just sent (the password): the bytes that
// repeat it, in order, stay off the screen, out of the lines, the logs, the
// scroll-back and the ring, whatever line ends or other text fall between
// them, until the whole secret has come back. A host whose first answer is
// other text or a line end does not echo: nothing is hidden. Bytes that were
// in the ring before the secret went out are never its echo.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/program.h"
#include "platform/line/receive_ring.h"

namespace rumo {

// bytesBefore: the unread bytes in the ring as the secret goes out.
void ExpectSecretEcho(ReceptionState& reception, std::string_view secret, std::size_t bytesBefore);
// No more echo is awaited (the log-in is over, the call has ended).
void EndSecretEcho(ReceptionState& reception);

// For the byte b just taken from the ring: true when it belongs to the echo;
// its slot in the ring is then wiped.
[[nodiscard]] bool HideSecretByte(ReceiveRing& ring, ReceptionState& reception, std::uint8_t b);

}  // namespace rumo
