// What a run's digest counts for the run's summary: the new entries of each
// service and room, the mails read and sent, and the transfers.
#pragma once

#include "core/run_report.h"
#include "digest/digest.h"

namespace rumo {

// Into the report's counts, which it replaces; a transfer cut short is noted
// among the failures.
void TallyDigest(const Digest& digest, RunReport& report);

}  // namespace rumo
