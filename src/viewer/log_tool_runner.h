// How the log viewer opens a log: a tool command run on a file. The terminal
// passes in the runner, which hands the console over for the time of the run.
#pragma once

#include <string>
#include <string_view>

#include "platform/utilities/function_ref.h"

namespace rumo {

using LogToolRunner = FunctionRef<void(std::string_view toolCommand, const std::string& path)>;

}  // namespace rumo
