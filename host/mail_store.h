// The users' mail boxes for as long as the host runs: each box starts as the
// data file gives it, and what one call sends, reads or deletes is what the
// later calls find. Boxes are listed newest first: mail number 1 is index 0.
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "host/host_data.h"
#include "host/mail.h"

namespace rumo::host {

class MailStore {
 public:
  // A full box takes no more mail.
  static constexpr std::size_t kMaxMails = 300;

  // users must live unmoved for as long as the store.
  [[nodiscard]] std::vector<Mail>& BoxOf(const UserRecord& user);
  [[nodiscard]] bool HasUnread(const UserRecord& user) const;
  // Puts mail at the top of the box; false (nothing stored) when it is full.
  bool Deliver(const UserRecord& to, Mail mail);
  // The box as it stands, without taking it from the data file.
  [[nodiscard]] const std::vector<Mail>& Peek(const UserRecord& user) const;

 private:
  std::map<const UserRecord*, std::vector<Mail>> boxes_;
};

}  // namespace rumo::host
