#include "startup/transfer_tools.h"

#include "quickvan/transfer/quickvan_receive.h"
#include "quickvan/transfer/quickvan_send.h"

namespace rumo {
namespace {

// The driver shows its own status, progress and end; the menu needs no result.
void Send(Program& program, const std::string& path) { static_cast<void>(QuickVanSend(program, path)); }
void Receive(Program& program) { static_cast<void>(QuickVanReceive(program)); }

}  // namespace

TransferTools ProgramTransferTools() {
  static const HostDirectories hostDirectories;
  return {.protocol = {.send = Send, .receive = Receive}, .directories = &hostDirectories};
}

}  // namespace rumo
