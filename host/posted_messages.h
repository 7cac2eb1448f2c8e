// The messages callers post, kept by the room they went to for as long as the
// host runs: the data file's world stays as loaded, and a later call reads
// what an earlier one wrote.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "host/service_data.h"

namespace rumo::host {

class PostedMessages {
 public:
  // All rooms together; a host that runs for long stops taking more.
  static constexpr std::size_t kMaxMessages = 1000;
  static constexpr int kMaxNumber = 9999;

  // The room's messages from the data file, then those posted to it.
  [[nodiscard]] std::vector<Message> In(const Room& room) const;
  // Stores message under the number after the room's newest and returns
  // that number; 0 when the room or the store is full (nothing is stored).
  int Post(const Room& room, Message message);

 private:
  std::map<const Room*, std::vector<Message>> posted_;
  std::size_t count_ = 0;
};

}  // namespace rumo::host
