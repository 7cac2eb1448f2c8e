// The logs that received lines can go to, each open or closed. The parts
// that own a log open and close it; reception only writes to open ones. The
// logs a digest reads note their openings in the run's ledger.
#pragma once

#include "core/log_file.h"

namespace rumo {

struct LogSinks {
  explicit LogSinks(RunLedger& ledger) : service(ledger), news(ledger), mail(ledger) {}

  LogFile global;   // the whole call, in blocks of 21 lines
  LogFile service;  // the open ServiceLog (also the BILL log)
  LogFile pad;      // the PAD's own log
  LogFile prof;
  LogFile news;
  LogFile mail;
};

}  // namespace rumo
