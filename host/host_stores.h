// What the host's calls share for as long as the host runs: the messages
// callers posted, the mail boxes and the profiles stored, so that a later
// call finds what an earlier one left; and how many calls each ID made.
#pragma once

#include <map>
#include <string>

#include "host/mail_store.h"
#include "host/posted_messages.h"
#include "host/user_profiles.h"

namespace rumo::host {

struct HostStores {
  PostedMessages posted;
  MailStore mail;
  UserProfiles profiles;
  std::map<std::string, int> callsById;  // for faults that play on the first calls only
};

}  // namespace rumo::host
