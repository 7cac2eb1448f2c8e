// The ledger keeps one entry per path, in the order the logs were first opened.
#include "core/run_ledger.h"

#include <algorithm>

namespace rumo {

void RunLedger::Begin(const DosDateAndTime& began) {
  recording_ = true;
  began_ = began;
  entries_.clear();
}

void RunLedger::NoteOpened(const std::string& path, std::uint64_t size) {
  if (!recording_ || entries_.size() >= kMaxEntries) return;
  if (std::ranges::find(entries_, path, &LedgerEntry::path) != entries_.end()) return;
  entries_.push_back({.path = path, .offset = size});
}

}  // namespace rumo
