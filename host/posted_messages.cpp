// Rooms are keyed by address: the host's data lives unmoved for as long as the
// host that owns this store.
#include "host/posted_messages.h"

namespace rumo::host {

std::vector<Message> PostedMessages::In(const Room& room) const {
  std::vector<Message> messages = room.messages;
  const auto found = posted_.find(&room);
  if (found != posted_.end()) messages.insert(messages.end(), found->second.begin(), found->second.end());
  return messages;
}

int PostedMessages::Post(const Room& room, Message message) {
  std::vector<Message>& posted = posted_[&room];
  const std::vector<Message>& newest = posted.empty() ? room.messages : posted;
  const int number = newest.empty() ? 1 : newest.back().number + 1;
  if (number > kMaxNumber || count_ == kMaxMessages) return 0;
  message.number = number;
  posted.push_back(std::move(message));
  ++count_;
  return number;
}

}  // namespace rumo::host
