// Record bytes from the five record files and RUMO.HOX through their
// decoders: whatever a file holds, a decoded record must encode to bytes
// that decode to itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "config/apt_record.h"
#include "config/config_record.h"
#include "config/forum_record.h"
#include "config/host_extra_record.h"
#include "config/host_record.h"
#include "config/record_codec.h"
#include "config/service_record.h"

namespace {

template <typename Record>
void RoundTrip(std::span<const std::uint8_t> bytes) {
  rumo::RecordBytes<Record> stored{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), stored.size()), stored.begin());
  const rumo::RecordBytes<Record> once = rumo::Serialize(rumo::Deserialize<Record>(stored));
  if (rumo::Serialize(rumo::Deserialize<Record>(once)) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the record; the rest is its file's bytes, zero-filled.
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);
  switch (data[0] % 6) {
    case 0: RoundTrip<rumo::ConfigRecord>(bytes); break;
    case 1: RoundTrip<rumo::HostRecord>(bytes); break;
    case 2: RoundTrip<rumo::ForumRecord>(bytes); break;
    case 3: RoundTrip<rumo::ServiceRecord>(bytes); break;
    case 4: RoundTrip<rumo::HostExtraRecord>(bytes); break;
    default: RoundTrip<rumo::AptRecord>(bytes); break;
  }
  return 0;
}
