// What a log holds, told by its file name as the program names its logs.
#pragma once

#include <cstdint>
#include <string_view>

#include "digest/digest.h"

namespace rumo {

enum class DigestLogKind : std::uint8_t { kService, kEntry, kMail, kBill, kNews, kTelfee, kUpDown };

struct LogNameKind {
  DigestLogKind kind = DigestLogKind::kService;
  RoomArea area = RoomArea::kText;  // for a service log; kText: a name the program does not give
  bool titles = false;              // a title list
};

// MAIL, BILL, NEWS, TELFEE.TEL and UPDOWN.LOG by name; a service log by the
// suffix after its code ("_01", "%31", "~T", "$C" ...), the entry text by
// "~B"; any other file reads as text that may hold record headers.
[[nodiscard]] LogNameKind KindOfLogName(std::string_view path);

}  // namespace rumo
