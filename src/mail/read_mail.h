// ReadMail: the arrived mail read through the host's "J READ" — the list and
// its marks, the unread text mail with one "RB" into the MAIL log, binary
// mail fetched by Quick VAN, and, when the user chose so, each read mail
// deleted.
#pragma once

#include "core/program.h"

namespace rumo {

// The host must be at a command prompt; the call leaves it at a command
// prompt of the mail service. A STOP ends the reading where it stands and is
// cleared (a lost line's stays). A mail is deleted only when its text reached
// the MAIL log and the log was closed, and a binary one only when its file
// came whole.
void ReadMail(Program& program);

}  // namespace rumo
