// RunLedger: the logs a run appends to, each with the offset at which the run
// first wrote to it, so that what the run added can be read back afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/dos_clock.h"

namespace rumo {

struct LedgerEntry {
  std::string path;
  std::uint64_t offset = 0;  // the file's size when the run first opened it
};

class RunLedger {
 public:
  // More logs than any pattern opens; one past them is not noted.
  static constexpr std::size_t kMaxEntries = 4096;

  // Starts noting a run that began at `began`; an earlier run's logs are forgotten.
  void Begin(const DosDateAndTime& began);
  void End() { recording_ = false; }
  [[nodiscard]] bool Recording() const { return recording_; }
  [[nodiscard]] const DosDateAndTime& Began() const { return began_; }
  [[nodiscard]] const std::vector<LedgerEntry>& Entries() const { return entries_; }

  // A log opened for appending with `size` bytes in it: the first opening in
  // the run is where its new bytes start; later ones change nothing.
  void NoteOpened(const std::string& path, std::uint64_t size);

 private:
  bool recording_ = false;
  DosDateAndTime began_;
  std::vector<LedgerEntry> entries_;
};

}  // namespace rumo
