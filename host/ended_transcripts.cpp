// Calls are numbered in the order they were answered, so the map's first
// entry is the oldest.
#include "host/ended_transcripts.h"

namespace rumo::host {

void EndedTranscripts::Keep(int call, const Transcript& transcript) {
  byCall_.insert_or_assign(call, transcript);
  while (byCall_.size() > kKept) byCall_.erase(byCall_.begin());
}

const Transcript* EndedTranscripts::Find(int call) const {
  const auto found = byCall_.find(call);
  return found == byCall_.end() ? nullptr : &found->second;
}

}  // namespace rumo::host
