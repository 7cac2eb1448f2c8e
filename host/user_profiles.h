// The profiles callers store with "J USERS", kept by user ID for as long as
// the host runs, so that a later call reads what an earlier one stored; a
// user who has stored none has the data file's profile.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_data.h"

namespace rumo::host {

class UserProfiles {
 public:
  // Distinct users whose profiles are stored; a host that runs for long
  // takes no new ones beyond this.
  static constexpr std::size_t kMaxUsers = 1000;
  // Lines of one profile, and bytes of one line (cut on a character).
  static constexpr std::size_t kMaxLines = 20;
  static constexpr std::size_t kMaxLineBytes = 78;

  // The profile of id (case ignored): the stored one, else the data file's;
  // nullptr when the user has none.
  [[nodiscard]] const std::vector<std::string>* Find(const HostData& data, std::string_view id) const;
  // Replaces id's profile, cut to the bounds; false (nothing stored) when
  // the store holds kMaxUsers others.
  bool Store(std::string_view id, std::vector<std::string> lines);

 private:
  std::map<std::string, std::vector<std::string>> stored_;
};

}  // namespace rumo::host
