// Reading what a digest takes of a log: its bytes from an offset to the end,
// held to a size that any run's additions stay far below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace rumo {

inline constexpr std::size_t kDigestLogMaxBytes = std::size_t{32} << 20;

struct LogTail {
  std::string bytes;
  bool cut = false;  // more than kDigestLogMaxBytes followed the offset: only the last ones are here
};

// From offset to the end; from the start when the file is now shorter than
// offset (it was made anew). Nothing when it cannot be read; error says why.
[[nodiscard]] std::optional<LogTail> ReadLogTail(const std::string& path, std::uint64_t offset,
                                                 std::string& error);

}  // namespace rumo
