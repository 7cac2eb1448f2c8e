// A spawner for tests: records what would have run and what was printed on
// the terminal, and lets a test look at the program while the child "runs".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/spawner.h"

namespace rumo {

class RecordingSpawner final : public Spawner {
 public:
  int Run(const std::vector<std::string>& argv) override {
    runs.push_back(argv);
    if (whileRunning) whileRunning();
    return exitStatus;
  }
  void Print(std::string_view line) override { printed.emplace_back(line); }

  std::vector<std::vector<std::string>> runs;
  std::vector<std::string> printed;
  std::function<void()> whileRunning;
  int exitStatus = 0;  // what each run gives back
};

}  // namespace rumo
