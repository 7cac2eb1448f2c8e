// The echo is matched byte by byte at character starts: a second byte of a
// Shift-JIS pair is never taken for part of it.
#include "dialogue/secret_echo.h"

#include "platform/utilities/sjis_chars.h"

namespace rumo {

void ExpectSecretEcho(ReceptionState& reception, std::string_view secret, std::size_t bytesBefore) {
  EndSecretEcho(reception);
  reception.secretEcho.text = secret;
  reception.secretEcho.bytesBefore = bytesBefore;
}

void EndSecretEcho(ReceptionState& reception) {
  // A whole fresh value: no byte of the secret is left behind the length.
  reception.secretEcho = SecretEcho{};
}

bool HideSecretByte(ReceiveRing& ring, ReceptionState& reception, std::uint8_t b) {
  SecretEcho& echo = reception.secretEcho;
  if (echo.text.Empty()) return false;
  if (echo.bytesBefore > 0) {
    --echo.bytesBefore;
    return false;
  }
  if (echo.trailNext) {
    echo.trailNext = false;
    return false;
  }
  if (b == echo.text[echo.matched]) {
    echo.started = true;
    ring.slots[ring.readIndex == 0 ? kRingLastSlot : ring.readIndex - 1] = 0;
    if (++echo.matched == echo.text.Length()) EndSecretEcho(reception);
    return true;
  }
  echo.trailNext = IsSjisLead(b);
  if (!echo.started && b != 0) EndSecretEcho(reception);
  return false;
}

}  // namespace rumo
