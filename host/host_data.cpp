// Looking users up by the ID a caller types.
#include "host/host_data.h"

#include <algorithm>
#include <cctype>

namespace rumo::host {

const UserRecord* HostData::FindUser(std::string_view id) const {
  const auto sameLetters = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  };
  for (const UserRecord& user : users) {
    if (std::equal(user.id.begin(), user.id.end(), id.begin(), id.end(), sameLetters)) return &user;
  }
  return nullptr;
}

}  // namespace rumo::host
