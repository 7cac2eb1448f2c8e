// Looking services up by the code a caller types.
#include "host/service_data.h"

#include <array>

#include "host/host_texts.h"

namespace rumo::host {

// Both lookups put the typed text in capitals and compare it whole, so stored codes must be in
// capitals themselves. The first match wins, and the pointer refers into the given vector, which
// must stay unchanged while it is used.
const Service* FindService(const std::vector<Service>& services, std::string_view code) {
  const std::string wanted = UpperAscii(code);
  for (const Service& service : services) {
    if (service.code == wanted) return &service;
  }
  return nullptr;
}

bool IsReservedCode(std::string_view code) {
  constexpr std::array<std::string_view, 6> kReserved = {"CIRCLE", "CLUB", "CUG", "RYOKIN", "USERS", "LIB"};
  const std::string upper = UpperAscii(code);
  for (const std::string_view word : kReserved) {
    if (upper == word) return true;
  }
  return false;
}

}  // namespace rumo::host
