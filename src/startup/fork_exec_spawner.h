// The program's spawner: fork, exec and waitpid, with the child in the
// terminal's foreground as the program itself.
#pragma once

#include "core/spawner.h"

namespace rumo {

class ForkExecSpawner final : public Spawner {
 public:
  int Run(const std::vector<std::string>& argv) override;
  void Print(std::string_view utf8Line) override;
};

}  // namespace rumo
