// A host's bytes through the telnet machine in pieces the first byte sizes,
// decoded in place: never more data than came, never more answers than the
// bytes that asked for them; and any data, encoded for a side that speaks
// network text, decodes to itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/line/telnet_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = std::size_t{data[0]} % 16 + 1;
  std::vector<std::uint8_t> bytes(data + 1, data + size);
  rumo::TelnetCodec host;
  std::string replies;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    const std::span<std::uint8_t> chunk = std::span(bytes).subspan(at, std::min(piece, bytes.size() - at));
    if (host.Decode(chunk, chunk, replies) > chunk.size()) std::abort();
  }
  if (replies.size() > bytes.size()) std::abort();

  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string wire;
  rumo::TelnetCodec sender;
  sender.Encode(text, wire);
  std::vector<std::uint8_t> back(wire.begin(), wire.end());
  rumo::TelnetCodec receiver;
  std::string none;
  const std::size_t n = receiver.Decode(back, back, none);
  if (!none.empty() || std::string(back.begin(), back.begin() + static_cast<std::ptrdiff_t>(n)) != text)
    std::abort();
  return 0;
}
