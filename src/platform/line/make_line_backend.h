// The choice of line backend from the RUMO_LINE setting: the built-in modem
// ("", "modem") or a serial device path, each optionally followed by
// ",local" (and the modem by ",pace").
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/line/line_backend.h"

namespace rumo {

struct LineBackendChoice {
  std::unique_ptr<LineBackend> backend;  // null when error says why
  std::string error;
  std::string device;  // the serial device's path; empty for the built-in modem
  bool local = false;  // ",local": CS and CD are ignored for the whole run
};

LineBackendChoice MakeLineBackend(std::string_view setting, std::string phonebookPath);

}  // namespace rumo
