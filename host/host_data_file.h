// Reading the host's data file, a JSON text with the sections "host",
// "users", "news", "services", "billing" and "downloads". Every fault is
// reported with the file's name, its line and, for a value that does not
// fit, its JSON path.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "host/host_data.h"

namespace rumo::host {

class DataFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Both throw DataFileError; fileName only names the text in messages.
[[nodiscard]] HostData LoadHostData(const std::string& path);
[[nodiscard]] HostData ParseHostData(std::string_view text, std::string_view fileName);

}  // namespace rumo::host
