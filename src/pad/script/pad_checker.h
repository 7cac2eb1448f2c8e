// The PAD checker's reading of a PAD file: every fault that would make the
// interpreter send nonsense to the host, reported with its line number, and
// the number of good blocks of each kind. The window is check_pad's.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "pad/script/pad_check_blocks.h"
#include "pad/script/pad_line_reader.h"
#include "platform/utilities/function_ref.h"

namespace rumo {

// A line's commands and values are read from this many bytes; the rest of a
// longer line is examined only for bytes a PAD line may not carry.
inline constexpr std::size_t kPadCheckLineCapacity = 128;

struct PadCheckCounts {
  std::array<int, kPadCounts> values{};
  [[nodiscard]] int& operator[](PadCount c) { return values[static_cast<std::size_t>(c)]; }
  [[nodiscard]] int operator[](PadCount c) const { return values[static_cast<std::size_t>(c)]; }
  friend bool operator==(const PadCheckCounts&, const PadCheckCounts&) = default;
};

struct PadCheckHooks {
  // The file named by a "#FILE=" line of "#BMAIL" and "#UPLOAD" exists.
  FunctionRef<bool(std::string_view path)> fileExists;
  // A line was read (numbered from 1); the counts as they stand.
  FunctionRef<void(std::uint32_t lineNumber, const PadCheckCounts& counts)> lineRead;
  // An error: its message and the line it is reported at.
  FunctionRef<void(std::string_view message, std::uint32_t lineNumber, const PadCheckCounts& counts)> error;
};

struct PadCheckResult {
  bool ok = true;  // no error was found
  PadCheckCounts counts;
};

// Checks the lines to the end; a "#FILE=" name without a directory is
// looked for in dir (ending in "/").
PadCheckResult CheckPadLines(PadLineReader& lines, std::string_view dir, const PadCheckHooks& hooks);

}  // namespace rumo
