// The mail step against faults, on the virtual clock: the demo user's box
// (three unread mails, one binary, and two read ones) read with the line
// cut after each of the host's lines from "J READ" to the log-out, and with
// the attachment's transfer failing in several ways, each call followed by
// a clean one. After the clean call every unread mail stands whole in the
// MAIL log once, its file in DOWN, no mail was deleted that the home had
// not logged, and with deleting on the unread mails are gone from the box,
// but for one whose "Y" the cut took: the reader let go of it before the
// "Y", and, as it cannot tell whether the host deleted it, leaves it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/transcript.h"
#include "mail/mail_home.h"

namespace rumo {
namespace {

constexpr std::string_view kUser = "RUM00002";

struct Row {
  std::string name;
  host::FaultPlan fault;
};

struct Sweep {
  explicit Sweep(bool deletingOn) : deleting(deletingOn) {}

  host::InProcessHost host{DemoData(), "0355550001"};
  MailHome home{host, kUser};
  bool deleting;

  const host::UserRecord& Owner() { return *host.Data().FindUser(kUser); }

  // The faulted call, then a clean one; the tally of the box after them.
  MailTally Run(const host::FaultPlan& fault) {
    home.program.config.config.deleteReceivedMail = deleting ? 1 : 0;
    const std::vector<host::Mail> start = host.Stores().mail.BoxOf(Owner());
    host.Data().users[1].faults = fault;
    home.Call();
    const bool cutAtYes = CutAtYes();
    host.Data().users[1].faults = {};
    home.Call();
    const HomeOutcome outcome = home.Outcome();
    MailTally tally =
        TallyMails(start, host.Stores().mail.Peek(Owner()), Owner(), std::span(&outcome, 1), deleting);
    if (cutAtYes && tally.leftInBox == 1) {
      tally.leftInBox = 0;
      tally.notes.clear();
      ++leftAtYes;
    }
    return tally;
  }

  // The first call's last line from the caller was a "Y" that the host did
  // not answer.
  [[nodiscard]] bool CutAtYes() const {
    bool yes = false;
    for (const host::TranscriptEntry& entry : host.FindTranscript(1)->Entries()) {
      if (entry.party == host::Party::kCaller) yes = entry.text == "Y";
      if (entry.party == host::Party::kHost && entry.text.starts_with(S("削除されました。"))) yes = false;
    }
    return yes;
  }

  int leftAtYes = 0;
};

// The host's lines of a clean call before the caller's "J READ" and before
// its log-out: the cuts fall after each line between.
std::pair<int, int> MailStepLines(bool deleting) {
  Sweep clean(deleting);
  clean.home.program.config.config.deleteReceivedMail = deleting ? 1 : 0;
  clean.home.Call();
  int lines = 0;
  int first = 0;
  for (const host::TranscriptEntry& entry : clean.host.FindTranscript(1)->Entries()) {
    if (entry.party == host::Party::kCaller && entry.text == "J READ") first = lines;
    if (entry.party == host::Party::kCaller && entry.text == "Q") return {first, lines};
    if (entry.party == host::Party::kHost && entry.lineEnd) ++lines;
  }
  return {first, lines};
}

std::vector<Row> Rows(bool deleting) {
  std::vector<Row> rows;
  const auto [first, last] = MailStepLines(deleting);
  for (int n = first + 1; n <= last; ++n) {
    host::FaultPlan cut;
    cut.dropAfterLines = n;
    rows.push_back({"cut after host line " + std::to_string(n), cut});
  }
  for (const host::TransferFault fault :
       {host::TransferFault::kDropLine, host::TransferFault::kCancel, host::TransferFault::kSilence,
        host::TransferFault::kWrongSize, host::TransferFault::kCorruptBlock}) {
    host::FaultPlan failed;
    failed.transferFault = fault;
    failed.transferFaultBlock = 1;
    rows.push_back({"the attachment's transfer: fault " + std::to_string(static_cast<int>(fault)), failed});
  }
  return rows;
}

TEST(MailSweep, EveryUnreadMailIsLoggedWholeBeforeItIsDeletedAcrossCutsAndFailedTransfers) {
  for (const bool deleting : {true, false}) {
    SCOPED_TRACE(deleting ? "deleting on" : "deleting off");
    MailTally total;
    int rows = 0;
    int leftAtYes = 0;
    for (const Row& row : Rows(deleting)) {
      Sweep sweep(deleting);
      MailTally tally = sweep.Run(row.fault);
      for (std::string& note : tally.notes) note.insert(0, row.name + ": ");
      total += tally;
      leftAtYes += sweep.leftAtYes;
      ++rows;
    }
    EXPECT_GT(rows, 40) << "a cut after each line of the step";
    EXPECT_EQ(leftAtYes, deleting ? 3 : 0) << "a mail left for each of the three deletions' \"Y\"";
    std::string notes;
    for (const std::string& note : total.notes) notes += note + "\n";
    EXPECT_TRUE(total.Clean()) << rows << " rows: never logged " << total.neverLogged << ", cut short "
                               << total.cutShort << ", doubled " << total.doubled << ", deleted unlogged "
                               << total.deletedUnlogged << ", files lost " << total.filesLost
                               << ", left in the box " << total.leftInBox << "\n"
                               << notes;
  }
}

}  // namespace
}  // namespace rumo
