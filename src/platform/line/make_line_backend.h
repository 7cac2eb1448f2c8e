// The choice of line backend from the RUMO_LINE setting: the built-in modem
// (unset, "modem", "modem,pace") or a serial device path.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/line/line_backend.h"

namespace rumo {

struct LineBackendChoice {
  std::unique_ptr<LineBackend> backend;  // null when error says why
  std::string error;
};

LineBackendChoice MakeLineBackend(std::string_view setting, std::string phonebookPath);

}  // namespace rumo
