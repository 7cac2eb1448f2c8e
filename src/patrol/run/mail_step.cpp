/*
 * Both entries run the same reader and drop its result; the log-in one checks the setting before
 * MailWaiting.
 */
#include "patrol/run/mail_step.h"

#include "mail/read_mail.h"

namespace rumo {

void ReadMailStep(Program& program) { static_cast<void>(ReadMail(program)); }

void ReceiveMailAtLogin(Program& program) {
  if (program.config.config.autoMailReceive != 0 && MailWaiting(program)) ReadMailStep(program);
}

}  // namespace rumo
