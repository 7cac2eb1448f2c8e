// A home of RUMO for the mail sweeps: a mail test's call world whose line to
// the demo host in process is watched (watched_line.h). Several homes may
// read one box at once, each through a line of its own into the same host.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dialogue/host_wait.h"
#include "host/in_process_host.h"
#include "line/dial_access_point.h"
#include "line/end_of_call.h"
#include "line/login.h"
#include "line/logout.h"
#include "line/vanhost_call.h"
#include "mail/mail_call.h"
#include "mail/mail_tally.h"
#include "mail/read_mail.h"
#include "mail/watched_line.h"
#include "platform/line/virtual_modem.h"

namespace rumo {

struct MailHome : CallFixture {
  MailHome(host::InProcessHost& far, std::string_view user) : host(far), line(far, std::string(user)) {
    machine.line.backend = &modem;
    OpenLine(machine.line);
    program.config.config.userId[0] = user;
    SetUpMailHome(*this);
  }

  // One call: the dial, the log-in, the mail reading, the log-out, and the
  // end of the call however it came. The counts are the reading's.
  void Call() {
    counts = {};
    ASSERT_TRUE(DialAccessPoint(program, 1));
    if (Login(program) == WaitEnd::kMatched && !program.call.loginFailed) counts = ReadMail(program);
    if (!CarrierLost(program)) static_cast<void>(Logout(program));
    ASSERT_TRUE(TerminalUntilLineLoss(*this)) << "the call ended";
  }

  [[nodiscard]] HomeOutcome Outcome() const {
    return {.mailLog = FileText("LOG/MAIL"), .downDir = dir.Dir() + "DOWN/", .deleted = line.deleted};
  }

  host::InProcessHost& host;
  WatchedLine line;
  VirtualModem modem{line, false};
  MailCounts counts;
};

}  // namespace rumo
