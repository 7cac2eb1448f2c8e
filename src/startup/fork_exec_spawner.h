// The program's spawner: fork, exec and waitpid, with the child in the
// terminal's foreground as the program itself.
#pragma once

#include <sys/types.h>

#include <optional>

#include "core/spawner.h"

namespace rumo {

class ForkExecSpawner final : public Spawner {
 public:
  // Children keep the program's umask.
  ForkExecSpawner() = default;
  // Children get the user's umask back instead of the program's own.
  explicit ForkExecSpawner(mode_t userUmask) : childUmask_(userUmask) {}

  int Run(const std::vector<std::string>& argv) override;
  void Print(std::string_view line) override;

 private:
  std::optional<mode_t> childUmask_;
};

}  // namespace rumo
