// rumo --digest: a digest page of whole logs, written without a terminal,
// a line or the configuration folder's lock.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utilities/program_path.h"

namespace rumo {

struct DigestRequest {
  std::string output;  // empty: standard output
  std::vector<std::string> logs;
};

// The arguments after "--digest": "-o FILE" (or "--output FILE") and the
// logs, "--" ending the options. Nothing for a wrong command line; problem
// says what is wrong.
[[nodiscard]] std::optional<DigestRequest> ReadDigestArguments(const std::vector<std::string_view>& arguments,
                                                               std::string& problem);

// The page of the logs, room names and the DOWN directory taken from the
// RUMO.CFG beside the program when there is one. Returns the exit code: 0,
// 1 for a log that cannot be read or a standard output that takes no page,
// 2 for a wrong command line; a page file that cannot be written ends the
// process with the run-time error report.
int DigestCommand(const std::vector<std::string_view>& arguments, const ProgramPath& program);

}  // namespace rumo
