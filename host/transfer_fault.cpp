// Fault names as the data file gives them.
#include "host/transfer_fault.h"

namespace rumo::host {

std::optional<TransferFault> TransferFaultNamed(std::string_view name) {
  for (const TransferFaultName& entry : kTransferFaultNames) {
    if (entry.name == name) return entry.fault;
  }
  return std::nullopt;
}

}  // namespace rumo::host
