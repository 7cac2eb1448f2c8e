// Terminal key bytes through the key decoder, split into reads as a terminal
// may split them, with or without the ESC delay passing between reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/keys/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte: the read size (1..16) and whether reads come slowly.
  const std::size_t readSize = (data[0] & 0x0F) + 1;
  const rumo::Micros gap = (data[0] & 0x80) != 0 ? rumo::kEscDelay : 1000;
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);

  rumo::KeyDecoder decoder;
  const rumo::KeySink sink = [](const rumo::KeyEvent& key) {
    if (key.length > key.bytes.size() || (key.length == 0 && !key.stop)) std::abort();
  };
  rumo::Micros now = 0;
  for (std::size_t at = 0; at < bytes.size(); at += readSize) {
    rumo::DecodeKeys(decoder, bytes.subspan(at, std::min(readSize, bytes.size() - at)), now, sink);
    now += gap;
    if (rumo::KeySequenceDue(decoder) <= now) rumo::ExpireKeySequence(decoder, now, sink);
  }
  // Whatever is left over must give up once the delay has passed.
  now += rumo::kEscDelay;
  rumo::ExpireKeySequence(decoder, now, sink);
  if (rumo::KeySequenceDue(decoder) != rumo::kForever) std::abort();
  return 0;
}
