// The digest of a run: the ledger notes the logs while the run lasts, and
// after the patrol the page of what they gained and the index are written
// into the DIGEST folder of the LOG directory, and a run from the command
// line counts what they gained for its summary.
#pragma once

#include "core/program.h"
#include "digest/digest.h"

namespace rumo {

// What the logs of the ledger gained since the run first opened them.
[[nodiscard]] Digest ReadRunDigest(const Program& program);

// From the start of a run (before its dial, for a run that dials) to its
// end. Nothing is noted when neither the digest nor a run's report wants
// it (the digest turned off, no run from the command line), or when an
// outer run already notes the logs.
class RunDigest {
 public:
  explicit RunDigest(Program& program);
  RunDigest(const RunDigest&) = delete;
  RunDigest& operator=(const RunDigest&) = delete;
  ~RunDigest();

  // DIGEST/YYYYMMDD-hhmm.html of what the run added to the logs, and
  // DIGEST/index.html anew (unless the digest is off); the counts of an
  // active report; the ledger stops noting.
  void Write();

 private:
  Program& program_;
  bool noting_ = false;
};

}  // namespace rumo
