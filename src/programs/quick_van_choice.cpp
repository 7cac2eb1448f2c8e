/*
 * Both functions read internalQuickVan on each call: any value but 0 runs the built-in transfer
 * and reduces its result to ok, while 0 runs the external program with the options configured for
 * that direction.
 */
#include "programs/quick_van_choice.h"

#include "programs/quick_van_program.h"
#include "quickvan/transfer/quickvan_receive.h"
#include "quickvan/transfer/quickvan_send.h"

namespace rumo {

bool ReceiveByQuickVan(Program& program) {
  const ConfigRecord& config = program.config.config;
  if (config.internalQuickVan != 0) return QuickVanReceive(program).ok;
  return RunQvReceive(program, config.qvReceiveOptions.View());
}

bool SendByQuickVan(Program& program, const std::string& path) {
  const ConfigRecord& config = program.config.config;
  if (config.internalQuickVan != 0) return QuickVanSend(program, path).ok;
  return RunQvSend(program, path, config.qvSendOptions.View());
}

}  // namespace rumo
