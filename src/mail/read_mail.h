// ReadMail: the arrived mail read through the host's "J READ" — the list and
// its marks, the unread text mail with "RB" into the MAIL log, binary mail
// fetched by Quick VAN, and, when the user chose so, each read mail deleted.
// The mail journal (mail_journal.h) carries what a step cut short left undone
// to the next one.
#pragma once

#include "core/program.h"

namespace rumo {

// What one reading did: the mails that came whole into the MAIL log, the
// binary mails' files that came, the mails deleted.
struct MailCounts {
  int logged = 0;
  int files = 0;
  int deleted = 0;
};

// The host must be at a command prompt; the call leaves it at a command
// prompt of the mail service. A STOP ends the reading where it stands and is
// cleared (a lost line's stays).
//
// Every unread mail is logged whole before it is deleted, and is never
// deleted otherwise: a mail is deleted only when its text came whole into
// the MAIL log (the next mail's header or the host's prompt came behind it), a binary one only once its file
// came too, and only by the number it has in a list read after the last transfer or "RB", found there by what
// it is (sender, date, title). A mail this home did not see unread in a list
// is never deleted.
MailCounts ReadMail(Program& program);

// Whether the call's box has mail for the reading: the host's main menu
// announced some, or the journal holds mail of the box a reading left undone.
[[nodiscard]] bool MailWaiting(Program& program);

}  // namespace rumo
