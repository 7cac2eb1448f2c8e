// Line assembly of the caller's input.
#include "host/caller_input.h"

namespace rumo::host {

bool CallerInput::Add(char byte) {
  const bool afterCr = afterCr_;
  // Noted for every byte, before any return: in CR LF LF the first LF is swallowed, while the
  // second follows an LF and ends an empty line.
  afterCr_ = byte == '\r';
  if (byte == '\r') return true;
  if (byte == '\n') return !afterCr;
  if (line_.size() < kMaxLineBytes) {
    line_ += byte;
  } else {
    cut_ = true;
  }
  return false;
}

std::string CallerInput::Take(bool& cut) {
  cut = cut_;
  cut_ = false;
  std::string line;
  line.swap(line_);
  return line;
}

}  // namespace rumo::host
