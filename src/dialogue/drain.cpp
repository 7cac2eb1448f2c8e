/*
 * Runs WaitHost with an afterBurst callback that reports a match whenever asked, and ignores the
 * result.
 */
#include "dialogue/drain.h"

#include "dialogue/host_wait.h"

namespace rumo {

void Drain(Program& program) {
  const auto drained = [](Program&) -> std::optional<WaitEnd> { return WaitEnd::kMatched; };
  static_cast<void>(WaitHost(program, {.afterBurst = drained}));
}

}  // namespace rumo
