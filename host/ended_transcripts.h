// The transcripts of the calls a host has ended, kept by call number for a
// test or the log to look up; only the latest ones are kept.
#pragma once

#include <cstddef>
#include <map>

#include "host/transcript.h"

namespace rumo::host {

class EndedTranscripts {
 public:
  static constexpr std::size_t kKept = 256;

  // Drops the oldest beyond kKept.
  void Keep(int call, const Transcript& transcript);
  // nullptr for a call not among the kept ones.
  [[nodiscard]] const Transcript* Find(int call) const;

 private:
  std::map<int, Transcript> byCall_;
};

}  // namespace rumo::host
