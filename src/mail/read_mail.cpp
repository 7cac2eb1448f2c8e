// The reading goes in rounds, each on a list of the box that nothing has
// changed since it was read (the first "J READ", then an "F" after each
// "RB" or transfer): the mails to read are read, or else, from the highest
// number down, files fetched and mails deleted. A deletion moves only the
// numbers above it, so the deletions of one round need no list between
// them; a transfer takes long enough for mail to arrive, so a round ends
// with it.
#include "mail/read_mail.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/scoped_route.h"
#include "dialogue/host_texts.h"
#include "dialogue/host_wait.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "line/access_point_slots.h"
#include "mail/mail_journal.h"
#include "mail/mail_list.h"
#include "mail/mail_plan.h"
#include "mail/text_mail.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "programs/quick_van_choice.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

// A mail that no reading can tell for one of the journal's is read at most
// this many times in a call.
constexpr int kReadRounds = 2;

struct MailTexts {
  std::string quickVanChoice = Sjis("　２．Ｑｕｉｃｋ－ＶＡＮ（＊）");
  std::string deleted = Sjis("削除されました。");
  std::string allDeleted = Sjis("到着メールは全て削除しました。");
};

const MailTexts& Texts() {
  static const MailTexts texts;
  return texts;
}

std::string_view Current(const Program& program) { return program.reception.currentLine.View(); }

bool Deleting(const Program& program) { return program.config.config.deleteReceivedMail != 0; }

// The user ID of the box the call reads.
std::string_view CallOwner(Program& program) {
  const HostRecord& ap = AccessPoint(program.config, program.call.accessPointIndex);
  return program.config.config.userId[UserSlot(ap)].View();
}

bool HasTask(const std::vector<PlannedMail>& plan, MailTask task) {
  return std::any_of(plan.begin(), plan.end(), [task](const PlannedMail& m) { return m.task == task; });
}

// The "RB" range of the run of mails from `high` down to `low`. A run that
// begins the list is "high-1", and "1" only when the list holds that one
// mail alone.
std::string RunRange(std::uint16_t high, std::uint16_t low, std::size_t listed) {
  if (high == low && (low != 1 || listed == 1)) return std::to_string(low);
  return std::to_string(high) + "-" + std::to_string(low);
}

// The mails to read, a run of numbers at a time, the oldest run first. False
// when an "RB" did not end at the host's prompt.
bool ReadPlanned(Program& program, const MailList& list, const std::vector<PlannedMail>& plan,
                 MailJournal& journal, MailCounts& counts) {
  for (std::size_t i = plan.size(); i > 0;) {
    if (plan[i - 1].task != MailTask::kRead) {
      --i;
      continue;
    }
    const std::uint16_t high = plan[i - 1].number;
    while (i > 0 && plan[i - 1].task == MailTask::kRead) --i;
    const std::string range = RunRange(high, plan[i].number, plan.size());
    if (ReadTextMail(program, range, list, journal, counts) != WaitEnd::kMatched) return false;
  }
  return true;
}

// Processes received text until currentLine passes test (kMatched), or a
// stop, a lost carrier or the host's silence.
template <typename Test>
WaitEnd WaitCurrent(Program& program, Test test) {
  const auto passes = [&test](Program& p) -> std::optional<WaitEnd> {
    if (test(Current(p))) return WaitEnd::kMatched;
    return std::nullopt;
  };
  return WaitHost(program, {.capture = CaptureRule::kMail, .afterByte = passes});
}

// "DL" + number, the Quick VAN choice and the transfer. True when the file
// came (the external program's outcome is taken as given).
bool FetchBinaryMail(Program& program, std::uint16_t number) {
  StatusLeft(program.machine, Sjis("バイナリメール受信"));
  if (SendCommand(program, String255("DL" + std::to_string(number))) != WaitEnd::kMatched) return false;
  // A host that refuses is back at its command prompt.
  const auto offered = [](std::string_view line) {
    return StartsWith(line, Texts().quickVanChoice) || AtCommandPrompt(line);
  };
  if (WaitCurrent(program, offered) != WaitEnd::kMatched || AtCommandPrompt(Current(program))) return false;
  if (SendCommand(program, "2") != WaitEnd::kMatched) return false;
  const auto started = [](std::string_view line) {
    return StartsWith(line, HostText().transferStart) || AtCommandPrompt(line);
  };
  if (WaitCurrent(program, started) != WaitEnd::kMatched || AtCommandPrompt(Current(program))) return false;
  const bool came = ReceiveByQuickVan(program);
  return WaitPrompt(program) == WaitEnd::kMatched && came;
}

// "D" + number, "Y" and the host's answer. The journal lets go of the mail
// before the "Y": a mail the host may have deleted is never looked for
// again. False when a wait did not end on what it waited for.
bool DeleteMail(Program& program, std::uint16_t number, JournalMail& mail, MailJournal& journal) {
  StatusLeft(program.machine, Sjis("メール削除"));
  String255 command = "D";
  command += std::to_string(number);
  if (SendCommand(program, command) != WaitEnd::kMatched) return false;
  const auto asks = [](std::string_view line) { return !line.empty() && line.back() == '='; };
  if (WaitCurrent(program, asks) != WaitEnd::kMatched) return false;
  mail.done = true;
  journal.Write();
  if (SendCommand(program, "Y") != WaitEnd::kMatched) return false;
  const auto deleted = [](std::string_view line) {
    return StartsWith(line, Texts().deleted) || AtCommandPrompt(line);
  };
  if (WaitCurrent(program, deleted) != WaitEnd::kMatched || AtCommandPrompt(Current(program))) return false;
  const auto answered = [](std::string_view line) {
    return StartsWith(line, Texts().allDeleted) || StartsWith(line, HostText().commandOnlyPrompt) ||
           AtCommandPrompt(line);
  };
  return WaitCurrent(program, answered) == WaitEnd::kMatched;
}

enum class PassEnd : std::uint8_t { kDone, kTransferred, kFailed };

// From the highest number down: the planned deletions, up to and including
// the first fetch.
PassEnd FetchAndDelete(Program& program, const std::vector<PlannedMail>& plan, MailJournal& journal,
                       MailCounts& counts) {
  for (std::size_t i = plan.size(); i > 0; --i) {
    const PlannedMail& planned = plan[i - 1];
    if (planned.task != MailTask::kFetch && planned.task != MailTask::kDelete) continue;
    if (LineGoneOrStopped(program)) return PassEnd::kFailed;
    JournalMail& mail = journal.Mails()[static_cast<std::size_t>(planned.journalIndex)];
    if (planned.task == MailTask::kDelete) {
      if (!DeleteMail(program, planned.number, mail, journal)) return PassEnd::kFailed;
      ++counts.deleted;
      continue;
    }
    mail.fetchTried = true;
    if (FetchBinaryMail(program, planned.number)) {
      mail.fileCame = true;
      SettleMail(mail, Deleting(program));
      journal.Write();
      ++counts.files;
    }
    return LineGoneOrStopped(program) ? PassEnd::kFailed : PassEnd::kTransferred;
  }
  return PassEnd::kDone;
}

// Whether a list could still give the reading something to do.
bool StillDue(MailJournal& journal, bool deleting, int readRounds) {
  return std::any_of(journal.Mails().begin(), journal.Mails().end(), [&](const JournalMail& m) {
    if (m.done) return false;
    if (!m.logged) return readRounds < kReadRounds;
    if (m.NeedsFile()) return !m.fetchTried;
    return deleting && m.seenUnread;
  });
}

// The rounds on the first list until nothing is left to do or a round fails.
void WorkThroughBox(Program& program, MailList& list, MailJournal& journal, MailCounts& counts) {
  int readRounds = 0;
  for (;;) {
    const std::vector<PlannedMail> plan = PlanMails(list.mails, list.Complete(), Deleting(program), journal);
    journal.Write();
    if (HasTask(plan, MailTask::kRead) && readRounds < kReadRounds) {
      ++readRounds;
      // The reading failed: no mail is deleted, not even the ones logged.
      if (!ReadPlanned(program, list, plan, journal, counts)) return;
    } else if (FetchAndDelete(program, plan, journal, counts) != PassEnd::kTransferred) {
      return;
    }
    if (!StillDue(journal, Deleting(program), readRounds)) return;
    StatusLeft(program.machine, Sjis("メール確認"));
    if (SendCommand(program, "F") != WaitEnd::kMatched) return;
    if (ReadMailList(program, false, list) != WaitEnd::kMatched) return;
  }
}

void EndReading(Program& program) {
  StatusLeft(program.machine, "");
  StatusRight(program.machine, "");
}

}  // namespace

MailCounts ReadMail(Program& program) {
  MailCounts counts;
  MailJournal journal(program.machine.line, program.config.files.mjl, CallOwner(program));
  MailList list;
  const WaitEnd sent = SendCommand(program, "J READ");
  StatusRight(program.machine, "MAIL");
  StatusLeft(program.machine, Sjis("メール確認"));
  // With deleting off the read mails stay in the box: the list is read up to
  // the first of them, unless the journal holds mail to look for.
  const bool stopAtRead = !Deleting(program) && journal.Mails().empty();
  const WaitEnd listed = sent == WaitEnd::kMatched ? ReadMailList(program, stopAtRead, list) : sent;
  if (listed != WaitEnd::kMatched || (list.error && list.lastListed != list.total)) {
    // A stop, a lost line or a list that never came whole: nothing is read.
    ClearStop(program);
    EndReading(program);
    return counts;
  }
  // The mail goes to the MAIL log, not to the global log, until the reading ends.
  const ScopedRoute reading(program.reception.route);
  program.reception.route.global = false;
  WorkThroughBox(program, list, journal, counts);
  ClearStop(program);
  EndReading(program);
  if (program.report.active) program.report.mailsDeleted += counts.deleted;
  return counts;
}

bool MailWaiting(Program& program) {
  return program.call.mailArrived || MailJournalHolds(program.config.files.mjl, CallOwner(program));
}

}  // namespace rumo
