// The box changing under a reading, on the virtual clock: a new mail
// arriving at the moments a reading spends time on (before its "RB", during
// a transfer, before a fresh list), and a second home of the same ID reading
// and deleting the box in the middle of the first's reading. No home deletes
// a mail it has not logged whole, every unread mail ends up logged whole,
// its file fetched, and, deleting on, gone from the box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/mail_home.h"
#include "platform/keys/stop_key.h"

namespace rumo {
namespace {

constexpr std::string_view kUser = "RUM00002";
constexpr std::string_view kNumber = "0355550001";

std::string Summary(const MailTally& tally) {
  std::string text = "never logged " + std::to_string(tally.neverLogged) + ", cut short " +
                     std::to_string(tally.cutShort) + ", doubled " + std::to_string(tally.doubled) +
                     ", deleted unlogged " + std::to_string(tally.deletedUnlogged) + ", files lost " +
                     std::to_string(tally.filesLost) + ", left in the box " + std::to_string(tally.leftInBox);
  for (const std::string& note : tally.notes) text += "\n" + note;
  return text;
}

host::Mail NewMail() {
  host::Mail mail;
  mail.senderId = "RUM00008";
  mail.senderName = S("田中　三郎");
  mail.date = "95/03/04";
  mail.time = "09:01:02";
  mail.title = S("至急");
  mail.body = {S("届きましたか。")};
  return mail;
}

struct Moment {
  const char* line;  // the caller's line the mail arrives before the host hears
  int times;         // its first (1) or second (2) time
};

TEST(MailArriving, ANewMailBetweenTheListAndTheDeletionsIsReadAndNothingIsDeletedInItsPlace) {
  for (const bool deleting : {true, false}) {
    for (const Moment& moment : {Moment{"RB3-1", 1}, Moment{"F", 1}, Moment{"2", 1}, Moment{"F", 2}}) {
      if (!deleting && moment.times == 2) continue;  // one list only
      SCOPED_TRACE(std::string(deleting ? "deleting on, " : "deleting off, ") + "before \"" + moment.line +
                   "\" #" + std::to_string(moment.times));
      host::InProcessHost host(DemoData(), kNumber);
      MailHome home(host, kUser);
      home.program.config.config.deleteReceivedMail = deleting ? 1 : 0;
      const host::UserRecord& owner = *host.Data().FindUser(kUser);
      std::vector<host::Mail> start = host.Stores().mail.BoxOf(owner);
      start.push_back(NewMail());
      int seen = 0;
      home.line.beforeLine = [&](std::string_view line) {
        if (line == moment.line && ++seen == moment.times) {
          EXPECT_TRUE(host.Stores().mail.Deliver(owner, NewMail()));
        }
      };
      home.Call();
      EXPECT_EQ(seen >= moment.times, true) << "the moment came";
      home.Call();
      const HomeOutcome outcome = home.Outcome();
      const MailTally tally =
          TallyMails(start, host.Stores().mail.Peek(owner), owner, std::span(&outcome, 1), deleting);
      EXPECT_TRUE(tally.Clean()) << Summary(tally);
    }
  }
}

// The demo box with three more read mails behind the unread ones, so that
// the numbers a stale list gives reach read mails.
host::HostData MoreReadMail() {
  host::HostData data = DemoData();
  std::vector<host::Mail>& box = data.users[1].mailbox;
  for (const char* day : {"95/02/01", "95/02/02", "95/02/03"}) {
    host::Mail mail = box.back();
    mail.date = day;
    box.insert(box.begin() + 3, mail);
  }
  return data;
}

// The second home's whole call runs as the first sends the line named, with
// deleting on at both.
TEST(MailTwoHomes, NeitherDeletesAMailItDidNotLogWhole) {
  for (const char* moment : {"J READ", "RB3-1", "F", "D3", "D2", "DL1", "2", "D1", "Q"}) {
    SCOPED_TRACE(std::string("the second home reads before the first's \"") + moment + "\"");
    host::InProcessHost host(MoreReadMail(), kNumber);
    host::InProcessHost secondLine(host, kNumber);
    MailHome first(host, kUser);
    MailHome second(secondLine, kUser);
    first.program.config.config.deleteReceivedMail = 1;
    second.program.config.config.deleteReceivedMail = 1;
    const host::UserRecord& owner = *host.Data().FindUser(kUser);
    const std::vector<host::Mail> start = host.Stores().mail.BoxOf(owner);
    bool ran = false;
    first.line.beforeLine = [&](std::string_view line) {
      if (line != moment || ran) return;
      ran = true;
      const bool stop = gAbortRequested;
      second.Call();
      gAbortRequested = stop;
    };
    first.Call();
    EXPECT_TRUE(ran);
    first.Call();  // a clean call finishes what the first left
    const std::vector<HomeOutcome> outcomes = {first.Outcome(), second.Outcome()};
    const MailTally tally = TallyMails(start, host.Stores().mail.Peek(owner), owner, outcomes, true);
    EXPECT_TRUE(tally.Clean()) << Summary(tally);
  }
}

}  // namespace
}  // namespace rumo
