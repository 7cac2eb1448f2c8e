/*
 * Notes a run's first bad end and at most 32 failures.
 */
#include "core/run_report.h"

#include <utility>

namespace rumo {

void RunReport::End(RunOutcome how, std::string reason) {
  // An end of kDone changes nothing; its reason is dropped.
  if (outcome != RunOutcome::kDone || how == RunOutcome::kDone) return;
  outcome = how;
  why = std::move(reason);
}

void RunReport::NoteFailure(std::string what) {
  if (failures.size() < kMaxFailures) failures.push_back(std::move(what));
}

}  // namespace rumo
