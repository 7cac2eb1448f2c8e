// A small file of the program's own read whole at once, as its journals are:
// never more than a limit, and never anything but a plain file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rumo {

// The file's first bytes, at most `limit` of them; nothing when there is no
// file. Anything but a plain file reads as empty (a FIFO there must not hold
// the program). Any other failure ends the process with the run-time error
// report.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadSmallFile(const std::string& path,
                                                                     std::size_t limit);

}  // namespace rumo
