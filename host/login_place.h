// The log-in: the host's name, the ID and password, the refusals the data
// file asks for, the profile question and the notices; then the main menu.
#pragma once

#include <string_view>

#include "host/place.h"

namespace rumo::host {

class LoginPlace final : public Place {
 public:
  // Wrong passwords a caller may give before the host hangs up.
  static constexpr int kMaxAttempts = 3;

  void Enter(Session& session) override;
  void OnLine(Session& session, std::string_view line) override;

 private:
  enum class Step { kHostName, kUserId, kPassword, kProfile, kNotices };

  // Reaches the point, asks the question and waits for its answer in next.
  void Ask(Session& session, std::string_view point, std::string_view prompt, Step next, bool secret = false);
  void CheckPassword(Session& session, std::string_view password);

  Step step_ = Step::kHostName;
  int failures_ = 0;
};

}  // namespace rumo::host
