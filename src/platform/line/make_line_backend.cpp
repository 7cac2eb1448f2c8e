// RUMO_LINE values: "" or "modem", or a path with a "/"; the options are
// the trailing ",pace" and ",local" words, in any order, so that a path
// keeps any other comma it has.
#include "platform/line/make_line_backend.h"

#include "platform/line/serial_port.h"
#include "platform/line/virtual_modem.h"

namespace rumo {
namespace {

// Takes a trailing ",word" off setting; true when it was there.
bool TakeOption(std::string_view& setting, std::string_view word) {
  const std::size_t comma = setting.rfind(',');
  if (comma == std::string_view::npos || setting.substr(comma + 1) != word) return false;
  setting = setting.substr(0, comma);
  return true;
}

}  // namespace

LineBackendChoice MakeLineBackend(std::string_view setting, std::string phonebookPath) {
  LineBackendChoice choice;
  const std::string whole(setting);
  bool pace = false;
  for (bool more = true; more;) {
    more = false;
    if (TakeOption(setting, "pace")) more = pace = true;
    if (TakeOption(setting, "local")) more = choice.local = true;
  }
  if (setting.empty() || setting == "modem") {
    choice.backend = std::make_unique<VirtualModem>(std::move(phonebookPath), pace);
  } else if (setting.find('/') != std::string_view::npos && !pace) {
    choice.device = std::string(setting);
    choice.backend = SerialPort::Open(choice.device, choice.error);
  } else {
    choice.error =
        "RUMO_LINE=" + whole + ": expected modem or a device path, with ,local (and ,pace for the modem)";
  }
  return choice;
}

}  // namespace rumo
