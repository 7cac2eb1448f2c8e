// Stored profiles are keyed by the ID in capitals, as the host matches IDs
// without regard to case.
#include "host/user_profiles.h"

#include "host/host_texts.h"

namespace rumo::host {

const std::vector<std::string>* UserProfiles::Find(const HostData& data, std::string_view id) const {
  if (const auto stored = stored_.find(UpperAscii(id)); stored != stored_.end()) {
    return stored->second.empty() ? nullptr : &stored->second;
  }
  const UserRecord* user = data.FindUser(id);
  return user != nullptr && !user->profile.empty() ? &user->profile : nullptr;
}

bool UserProfiles::Store(std::string_view id, std::vector<std::string> lines) {
  const std::string key = UpperAscii(id);
  if (!stored_.contains(key) && stored_.size() >= kMaxUsers) return false;
  if (lines.size() > kMaxLines) lines.resize(kMaxLines);
  for (std::string& line : lines) line = CutText(line, kMaxLineBytes);
  stored_[key] = std::move(lines);
  return true;
}

}  // namespace rumo::host
