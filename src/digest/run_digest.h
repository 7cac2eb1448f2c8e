// The digest of a run: the ledger notes the logs while the run lasts, and
// after the patrol the page of what they gained and the index are written
// into the DIGEST folder of the LOG directory.
#pragma once

#include "core/program.h"

namespace rumo {

// From the start of a run (before its dial, for a run that dials) to its
// end. Nothing is noted when the digest is turned off, or when an outer run
// already notes the logs.
class RunDigest {
 public:
  explicit RunDigest(Program& program);
  RunDigest(const RunDigest&) = delete;
  RunDigest& operator=(const RunDigest&) = delete;
  ~RunDigest();

  // DIGEST/YYYYMMDD-hhmm.html of what the run added to the logs, and
  // DIGEST/index.html anew; the ledger stops noting.
  void Write();

 private:
  Program& program_;
  bool noting_ = false;
};

}  // namespace rumo
