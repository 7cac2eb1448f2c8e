/*
 * Lets the checker stop a block that lacks its own end line, by testing a line's beginning against
 * a fixed list.
 */
#include "pad/script/pad_check_blocks.h"

namespace rumo {

bool IsBlockStart(std::string_view line) {
  static constexpr std::array<std::string_view, 11> kStarts = {
      "#TMAIL",   "#BMAIL",   "#POST",     "#DOWNLOAD", "#UPLOAD", "#PROF",
      "#PROFSET", "#DOWNMES", "#LOGOPEN=", "#LOGCLOSE", "#CIRCLE"};
  for (const std::string_view start : kStarts) {
    if (line.starts_with(start)) return true;
  }
  return false;
}

}  // namespace rumo
