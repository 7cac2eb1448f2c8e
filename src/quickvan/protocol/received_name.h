// The name a received file is stored under: the VFILE's name without any
// drive or directory part, refused when nothing usable is left.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rumo {

// The part after the last "\", "/" or ":" (a Shift-JIS trail byte 0x5C is
// part of its character, not a separator). Absent for an empty name, "."
// and "..", and names with control bytes.
[[nodiscard]] std::optional<std::string> ReceivedFileName(std::string_view announced);

}  // namespace rumo
