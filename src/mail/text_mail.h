// ReadTextMail: one "RB" of the mail reading, its mails into the MAIL log,
// each under a record header of its own, and each mail whose text came whole
// noted in the mail journal.
#pragma once

#include "core/program.h"
#include "dialogue/wait_end.h"
#include "mail/mail_journal.h"
#include "mail/mail_list.h"
#include "mail/read_mail.h"

namespace rumo {

// "RB" + range at the mail service's prompt, by the numbers of `list`. A mail's text is whole when the
// next mail's header (its "#", sender and recipient lines), or the host's
// prompt, has come behind it: the journal then has it logged (on disk, after
// the MAIL log), and counts.logged counts it. kMatched when the host's prompt came after the
// last mail.
WaitEnd ReadTextMail(Program& program, std::string_view range, const MailList& list, MailJournal& journal,
                     MailCounts& counts);

}  // namespace rumo
