// A digest built from log texts: each log read by the reader its name calls
// for, the services named from their structure files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "digest/digest.h"
#include "patrol/structure/service_structure.h"
#include "platform/utilities/function_ref.h"

namespace rumo {

struct LogText {
  std::string path;   // its name says what it holds
  std::string bytes;  // the whole log, or what a run added to it
};

// A service's structure by its code; nothing when none is at hand.
using StructureLookup = FunctionRef<std::optional<ServiceStructure>(std::string_view code)>;

// The logs in their order; entry logs are left out.
[[nodiscard]] Digest BuildDigest(const std::vector<LogText>& logs, StructureLookup structureOf);

}  // namespace rumo
