// MailIdentity: what tells one mail in the box from another while numbers
// come and go — its sender's ID, its date, its title and whether it carries
// a file, as the arrival list and the mail as shown give them. A new mail
// takes number 1 and a deletion moves the numbers behind it; these stay.
#pragma once

#include "platform/utilities/short_string.h"

namespace rumo {

struct MailIdentity {
  ShortString<8> sender;  // the sender's ID, without blanks
  ShortString<8> date;    // yy/mm/dd as the host writes it
  // Without trailing blanks; a longer title is kept to its first 100 bytes.
  ShortString<100> title;
  bool binary = false;  // "***" in the list, a "添付" line in the mail
};

// The same mail as far as these tell: the same sender, date and kind, and titles
// of which the shorter, unless both are empty, begins the longer (a list may
// show a title cut short, and a kept one is cut at 100 bytes).
[[nodiscard]] bool SameMail(const MailIdentity& a, const MailIdentity& b);

}  // namespace rumo
