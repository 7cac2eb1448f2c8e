/*
 * Compares sender, date and kind exactly, but titles only over the shorter one's length.
 */
#include "mail/mail_identity.h"

#include <algorithm>
#include <string_view>

namespace rumo {

bool SameMail(const MailIdentity& a, const MailIdentity& b) {
  if (a.sender != b.sender || a.date != b.date || a.binary != b.binary) return false;
  const std::string_view x = a.title.View();
  const std::string_view y = b.title.View();
  // An empty title would begin any other, so it matches only another empty one.
  if (x.empty() || y.empty()) return x.empty() && y.empty();
  const std::size_t n = std::min(x.size(), y.size());
  return x.substr(0, n) == y.substr(0, n);
}

}  // namespace rumo
