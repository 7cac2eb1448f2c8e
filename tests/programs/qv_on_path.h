// A QV.EXE on PATH for the tests that run it through a recording spawner:
// an executable file of that name in a folder of its own, put first on PATH
// for the fixture's life, so that the program finds it before the run; or,
// absent, that folder alone on PATH, so that no QV.EXE is found anywhere.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "temp_dir.h"

namespace rumo::test {

class QvOnPath {
 public:
  enum class Presence : std::uint8_t { kPresent, kAbsent };

  explicit QvOnPath(Presence presence = Presence::kPresent) {
    const char* path = std::getenv("PATH");
    if (path != nullptr) saved_ = path;
    if (presence == Presence::kAbsent) {
      setenv("PATH", dir_.Dir().c_str(), 1);
      return;
    }
    const std::string program = dir_.File("QV.EXE");
    std::ofstream(program) << "#!/bin/sh\n";
    chmod(program.c_str(), 0755);
    setenv("PATH", (dir_.Dir() + ":" + saved_.value_or("")).c_str(), 1);
  }
  ~QvOnPath() {
    if (saved_) {
      setenv("PATH", saved_->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
  }
  QvOnPath(const QvOnPath&) = delete;
  QvOnPath& operator=(const QvOnPath&) = delete;

 private:
  TempDir dir_;
  std::optional<std::string> saved_;
};

}  // namespace rumo::test
