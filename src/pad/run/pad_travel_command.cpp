/*
 * Looks up a service record by its code, reading the records in order until one matches, and runs
 * a patrol visit for the number found.
 */
#include "pad/run/pad_travel_command.h"

#include "config/record_file.h"
#include "patrol/visit/service_visit.h"

namespace rumo {
namespace {

constexpr std::string_view kTravel = "#TRAVEL=";
constexpr int kTravelRecords = 99;

// The record number of code, or -1.
int TravelRecord(Program& program, std::string_view code) {
  if (code.empty()) return -1;  // unused records have no code
  RecordFile file = OpenRecordFile(program.config.files.sev, RecordFile::Access::kRead);
  for (int n = 0; n < kTravelRecords; ++n) {
    if (file.ReadRecord<ServiceRecord>(static_cast<std::size_t>(n)).code == code) return n;
  }
  return -1;
}

}  // namespace

void TravelCommand(PadRun& run, std::string_view line) {
  const int n = TravelRecord(run.program, line.substr(kTravel.size()));
  if (n < 0) return;
  // The visit gets a current service of its own, so the one in the run's state, which later PAD
  // commands use, is not handed to it.
  CurrentService current;
  ServiceVisit(run.program, current, n);
}

}  // namespace rumo
