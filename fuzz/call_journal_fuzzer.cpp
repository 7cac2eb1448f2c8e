// Bytes as the call journal RUMO.CAL through its decoder: whatever a file
// holds, a journal taken from it is in range and encodes to bytes that
// decode to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "config/call_journal_record.h"
#include "config/host_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<rumo::CallJournalRecord> journal =
      rumo::DecodeCallJournal(std::span<const std::uint8_t>(data, size));
  if (!journal) return 0;
  if (journal->accessPoint < 1 || journal->accessPoint > rumo::kAccessPoints || journal->startMonth < 1 ||
      journal->startMonth > 12 || journal->minutes > 59 || journal->seconds > 59) {
    std::abort();
  }
  const rumo::RecordBytes<rumo::CallJournalRecord> once = rumo::Serialize(*journal);
  const std::optional<rumo::CallJournalRecord> again = rumo::DecodeCallJournal(once);
  if (!again || rumo::Serialize(*again) != once) std::abort();
  return 0;
}
