#include "patrol/run/mail_step.h"

#include "mail/read_mail.h"

namespace rumo {

void ReadMailStep(Program& program) { ReadMail(program); }

}  // namespace rumo
