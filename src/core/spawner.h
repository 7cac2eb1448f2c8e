// The seam through which the program starts another program on the user's
// terminal and waits for it: fork and exec in the program, a recording one
// in tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rumo {

// What Run gives back for a program that could not be started at all.
inline constexpr int kNotStarted = -1;

class Spawner {
 public:
  virtual ~Spawner() = default;
  // Runs argv[0] (searched on PATH) with argv and waits for its end; SIGINT
  // is the child's meanwhile. Gives its exit status (128 + the signal's
  // number when a signal ended it), or kNotStarted, when the program is
  // also named in a line printed on the terminal.
  virtual int Run(const std::vector<std::string>& argv) = 0;
  // A line of text, in the terminal's character set, on the terminal while
  // it is handed back.
  virtual void Print(std::string_view line) = 0;
};

}  // namespace rumo
