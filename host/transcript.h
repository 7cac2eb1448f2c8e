// The record of one call: every line in both directions and the host's own
// events, each with its time counted from the start of the call.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/host_clock.h"

namespace rumo::host {

enum class Party { kHost, kCaller, kEvent };

struct TranscriptEntry {
  Micros at = 0;  // since the call began
  Party party = Party::kEvent;
  // Host and caller text in Shift-JIS as on the wire, without its line end;
  // events in ASCII.
  std::string text;
  bool lineEnd = true;  // host text: false for a prompt or a piece of one
};

class Transcript {
 public:
  // A caller who talks for ever fills no memory: the record stops here.
  static constexpr std::size_t kMaxEntries = 100000;

  void Add(Micros at, Party party, std::string text, bool lineEnd = true);
  [[nodiscard]] const std::vector<TranscriptEntry>& Entries() const { return entries_; }

 private:
  std::vector<TranscriptEntry> entries_;
};

// One entry as a line of UTF-8 text for a transcript file, control bytes
// written as <BEL> or <1B>.
[[nodiscard]] std::string FormatEntry(int session, const TranscriptEntry& entry);

}  // namespace rumo::host
