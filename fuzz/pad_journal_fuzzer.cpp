// Bytes as a PAD journal through its decoder: only one whole, marked record
// is taken, and what is taken encodes back to the very bytes it came from.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "pad/script/pad_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::optional<rumo::PadJournalRecord> record = rumo::DecodePadJournal(bytes);
  if (!record) return 0;
  const auto again = rumo::Serialize(*record);
  if (size != again.size() || !std::equal(again.begin(), again.end(), bytes.begin())) std::abort();
  return 0;
}
