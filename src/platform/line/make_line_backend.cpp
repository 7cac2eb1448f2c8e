// RUMO_LINE values: "" or "modem", "modem,pace", or a path with a "/".
#include "platform/line/make_line_backend.h"

#include "platform/line/serial_port.h"
#include "platform/line/virtual_modem.h"

namespace rumo {

LineBackendChoice MakeLineBackend(std::string_view setting, std::string phonebookPath) {
  LineBackendChoice choice;
  if (setting.empty() || setting == "modem" || setting == "modem,pace") {
    choice.backend = std::make_unique<VirtualModem>(std::move(phonebookPath), setting == "modem,pace");
  } else if (setting.find('/') != std::string_view::npos) {
    choice.backend = SerialPort::Open(std::string(setting), choice.error);
  } else {
    choice.error = "RUMO_LINE=" + std::string(setting) + ": expected modem, modem,pace or a device path";
  }
  return choice;
}

}  // namespace rumo
