// What a PAD line may carry, since every line may reach the host: printable
// ASCII, TAB, half-width katakana and whole double-byte Shift-JIS
// characters. The checker reports any other byte; the interpreter refuses a
// file that holds one before it sends anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pad/script/pad_line_reader.h"

namespace rumo {

// The checker's message for the first byte line may not carry ("NUL byte",
// "Control byte 0x1B", "Not Shift-JIS"), or empty when it has none.
[[nodiscard]] std::string PadLineFault(std::string_view line);

struct PadLineFaultAt {
  std::uint32_t lineNumber = 0;  // from 1
  std::string message;
};

// The first line of the file (each read as the interpreter reads it, up to
// 255 bytes) that holds such a byte.
[[nodiscard]] std::optional<PadLineFaultAt> FirstPadLineFault(PadLineReader& lines);

}  // namespace rumo
