// Fault points and the layering of a user's faults over the host's.
#include "host/fault_plan.h"

#include <algorithm>

namespace rumo::host {

// Tests a name against the fixed list of fault points, case included, and lays one plan over
// another; a field left empty, zero or kNone in the other plan changes nothing here.
bool IsFaultPoint(std::string_view name) {
  return std::find(kFaultPoints.begin(), kFaultPoints.end(), name) != kFaultPoints.end();
}

void FaultPlan::Override(const FaultPlan& other) {
  if (!other.dropAt.empty()) dropAt = other.dropAt;
  if (other.dropAfterLines > 0) dropAfterLines = other.dropAfterLines;
  if (!other.silentAt.empty()) silentAt = other.silentAt;
  if (other.silentAfterLines > 0) silentAfterLines = other.silentAfterLines;
  // The gap goes with the pieces, even when it is 0.
  if (other.promptPieces > 0) {
    promptPieces = other.promptPieces;
    pieceGap = other.pieceGap;
  }
  if (other.bytesPerSecond > 0) bytesPerSecond = other.bytesPerSecond;
  if (other.transferFault != TransferFault::kNone) {
    transferFault = other.transferFault;
    transferFaultBlock = other.transferFaultBlock;
  }
}

}  // namespace rumo::host
