// The tally of a box's mails against the MAIL logs, DOWN folders and
// deletions of the homes that read it: the measure of "every unread mail is
// logged whole before it is deleted, and is never deleted otherwise".
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/host_data.h"
#include "host/mail.h"

namespace rumo {

struct MailTally {
  int neverLogged = 0;      // an unread mail with no copy in any MAIL log
  int cutShort = 0;         // ... with copies cut short only
  int doubled = 0;          // a whole copy twice in one log
  int deletedUnlogged = 0;  // deleted by a home whose log holds no whole copy; any read mail deleted
  int filesLost = 0;        // an unread binary mail whose file is in no home's DOWN, whole
  int leftInBox = 0;        // with deleting on: an unread mail still in the box
  std::vector<std::string> notes;

  [[nodiscard]] bool Clean() const {
    return neverLogged + cutShort + doubled + deletedUnlogged + filesLost + leftInBox == 0;
  }
  MailTally& operator+=(const MailTally& other);
};

// What one home did: its MAIL log, its DOWN folder, the mails it deleted.
struct HomeOutcome {
  std::string mailLog;
  std::string downDir;  // ends in "/"
  std::vector<host::Mail> deleted;
};

// `start`: the box's mails a reading met (as they were before it, new ones
// unread), `now`: the box as it is; `owner`: whose box.
[[nodiscard]] MailTally TallyMails(const std::vector<host::Mail>& start, const std::vector<host::Mail>& now,
                                   const host::UserRecord& owner, std::span<const HomeOutcome> homes,
                                   bool deleting);

// The whole record a mail gets in the MAIL log, number and weekday as the
// reader writes them for number 1; each line without its CR LF.
[[nodiscard]] std::vector<std::string> WholeRecord(const host::Mail& mail, const host::UserRecord& owner);

}  // namespace rumo
