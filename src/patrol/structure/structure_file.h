// A service's structure file on disk: its name in the WALL directory and
// loading it into a ServiceStructure.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "patrol/structure/service_structure.h"

namespace rumo {

// A file larger than this is read only this far: no structure the capture
// writes comes near it.
inline constexpr std::size_t kStructureFileMaxBytes = 1 << 20;

// wallDir (ending in "/"), the first 8 bytes of the code as they are, and
// ".---". A "/" in the code becomes "_", so that a code never names a file
// outside the WALL directory.
[[nodiscard]] std::string StructureFilePath(std::string_view wallDir, std::string_view code);

// The file's bytes, up to the cap; nothing when the file cannot be opened.
// A read error on the open file ends the program with the run-time error
// report.
[[nodiscard]] std::optional<std::string> ReadStructureBytes(const std::string& path);

// The structure the file describes; empty when the file cannot be opened
// (the readers that need it beep then).
[[nodiscard]] std::optional<ServiceStructure> LoadStructureFile(const std::string& path);

}  // namespace rumo
