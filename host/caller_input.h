// The caller's bytes gathered into command lines. A line ends at CR (or LF,
// so that a plain terminal can talk too; the LF of CR LF is no second line)
// and is cut at kMaxLineBytes, so no caller can make it grow without end.
#pragma once

#include <cstddef>
#include <string>

namespace rumo::host {

class CallerInput {
 public:
  static constexpr std::size_t kMaxLineBytes = 512;

  // Takes one byte; true when it ended a line, which Take() then hands out.
  bool Add(char byte);
  // The completed line; cut tells whether bytes beyond the limit were lost.
  std::string Take(bool& cut);

 private:
  std::string line_;
  bool cut_ = false;
  bool afterCr_ = false;
};

}  // namespace rumo::host
