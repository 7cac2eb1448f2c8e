// Mail through the host's "J SEND": the address dialogue, the body, the
// upload of a binary mail, and the MAIL log lines of what was sent. The
// F9 menu and the PAD's mail commands are both built from these pieces.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/program.h"
#include "dialogue/wait_end.h"
#include "platform/utilities/function_ref.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// Opens the MAIL log for appending and writes the sent-mail header.
void OpenSentMailLog(Program& program);
// line and CR LF into the open MAIL log, the host held meanwhile.
void WriteMailLogLine(Program& program, std::string_view line);
// "To:" + address, with "  ERROR" when the host did not take it.
void WriteMailToLine(Program& program, std::string_view address, bool accepted);

// Sends address at one of the host's address prompts and takes the host's
// answer up to its next address prompt. False when the host rejected the
// address, and when the wait ended on a stop or the line's loss: such an
// address got no mail either.
[[nodiscard]] bool SendMailAddress(Program& program, const String255& address);

// The lines of a body, nothing after the last.
using MailLineSource = FunctionRef<std::optional<String255>()>;
struct MailBodyRule {
  bool log = false;   // each line into the MAIL log
  bool send = false;  // each line to the host
  bool fast = false;  // sent without awaiting its echo; what came is taken after each line
};
// When sending, a line is logged once the host took it, and the body ends at
// the first it did not (a stop, the line's loss): the log holds what went.
void SendMailBody(Program& program, MailLineSource next, const MailBodyRule& rule);

// What a caller does at the moment the host takes a mail.
using MailStoreStep = FunctionRef<void()>;

// After the body: ".." ends it; in the host's MAIL format the host shows the
// stored mail ("RB") into the MAIL log; "G" keeps it, beforeStore running
// right before it. How the wait for the host's answer to "G" ended.
WaitEnd EndTextMail(Program& program, MailStoreStep beforeStore = {});

// "UP", "2", "2": the host's upload of a binary mail, up to its title.
void StartBinaryMail(Program& program);

// After the binary mail's title: "Y" to the host's confirmation, the file by
// Quick VAN when the host asks for it (the program's own sender or QV.EXE, as
// the settings say), then the host's prompt. Nothing is sent once a stop is
// raised or the line is gone. The host keeps the mail once the file went
// whole: afterFile runs then. True when the file went and the host's prompt
// came after it.
bool UploadMailFile(Program& program, const std::string& path, MailStoreStep afterFile = {});

struct MailRequest {
  String255 recipient;
  String255 title;
  std::string path;  // the text of a text mail, the file of a binary one
  bool isText = true;
};

// One mail to one recipient, with the host at a command prompt; the MAIL
// log records it. The recipient goes out in capitals. After a rejected
// address nothing more is sent: the host's own error stays on the screen and
// the host at its address prompt, where any command goes on from (a title
// sent there would be taken as an address or a command, its answer left
// unread). A text file that cannot be opened is named in a red box and
// nothing is sent; one in UTF-8 is converted to Shift-JIS, as a box says,
// and one with a character Shift-JIS lacks is refused in a red box naming
// its line (mail_body.h). A stop ends the dialogue and is cleared.
void SendMail(Program& program, const MailRequest& request);

}  // namespace rumo
