// Users are keyed by address, as rooms are for posted messages: a box is
// copied from the data file the first time a call touches it.
#include "host/mail_store.h"

#include <algorithm>

namespace rumo::host {

std::vector<Mail>& MailStore::BoxOf(const UserRecord& user) {
  const auto found = boxes_.find(&user);
  if (found != boxes_.end()) return found->second;
  return boxes_.emplace(&user, user.mailbox).first->second;
}

const std::vector<Mail>& MailStore::Peek(const UserRecord& user) const {
  const auto found = boxes_.find(&user);
  return found != boxes_.end() ? found->second : user.mailbox;
}

bool MailStore::HasUnread(const UserRecord& user) const {
  const std::vector<Mail>& box = Peek(user);
  return std::any_of(box.begin(), box.end(), [](const Mail& mail) { return mail.mark != MailMark::kRead; });
}

bool MailStore::Deliver(const UserRecord& to, Mail mail) {
  std::vector<Mail>& box = BoxOf(to);
  if (box.size() >= kMaxMails) return false;
  box.insert(box.begin(), std::move(mail));
  return true;
}

}  // namespace rumo::host
