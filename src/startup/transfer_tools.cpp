#include "startup/transfer_tools.h"

namespace rumo {

TransferTools ProgramTransferTools() {
  static const HostDirectories hostDirectories;
  return {.protocol = {}, .directories = &hostDirectories};
}

}  // namespace rumo
