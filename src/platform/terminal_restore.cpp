#include "platform/terminal_restore.h"

#include <atomic>

namespace rumo {
namespace {
// A true process-wide: exit paths and signal handlers reach it without a context.
std::atomic<TerminalRestorer> gRestorer{nullptr};
}  // namespace

void SetTerminalRestorer(TerminalRestorer restorer) { gRestorer.store(restorer); }

void RestoreTerminal() {
  if (TerminalRestorer restorer = gRestorer.exchange(nullptr)) restorer();
}

}  // namespace rumo
