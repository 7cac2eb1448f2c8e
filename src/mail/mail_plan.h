// MailPlan: a list of the box just read, paired with the journal's mails of
// the box, and so what the mail step does with each listed mail: read it,
// fetch its file, delete it, or leave it. Numbers say where a mail stands in
// this list only; the pairing goes by what the mails are (mail_identity.h).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "mail/mail_identity.h"
#include "mail/mail_journal.h"

namespace rumo {

struct ListedMail {
  std::uint16_t number = 0;
  bool unread = false;  // marked "未" or "転"
  MailIdentity identity;
};

enum class MailTask : std::uint8_t { kLeave, kRead, kFetch, kDelete };

struct PlannedMail {
  std::uint16_t number = 0;
  MailTask task = MailTask::kLeave;
  int journalIndex = -1;  // the journal mail it is, in Mails(); -1 when it is none for sure
};

// Each listed mail (in the list's order) with its task. The journal takes
// the unread mails it did not hold yet; once the whole box was listed
// (`complete`), it lets go of the mails the list no longer shows, and, with
// deleting off, of those it is done with.
//
// Mails that look alike (the same sender, date, title and kind) are told apart
// only by what their marks and the journal say. When that is not enough
// (more such mails listed read than the journal holds, or journal mails in
// different states), every one of them listed read is read again while the
// journal holds one not yet logged, and none of them is fetched or deleted.
[[nodiscard]] std::vector<PlannedMail> PlanMails(std::span<const ListedMail> listed, bool complete,
                                                 bool deleting, MailJournal& journal);

// A mail whose text stands whole in the MAIL log, with its "#" line's time
// (hh:mm:ss): the first journal mail not yet logged that it is becomes
// logged; failing that, one logged at that time stays as it is (it was read
// again), and otherwise the mail joins the journal, logged. Such a mail is
// one to delete only when it is `newSinceList`: the whole box was listed
// before the "RB" and no mail of the list could be this one, so that it came
// since, unread.
void NoteMailLogged(MailJournal& journal, const MailIdentity& identity, std::string_view time,
                    bool newSinceList, bool deleting);

// The step is done with a logged mail whose file has come, unless it is to
// be deleted: it leaves the journal (JournalMail::done).
void SettleMail(JournalMail& mail, bool deleting);

}  // namespace rumo
