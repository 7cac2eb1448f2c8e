// What the reading does with each listed mail by the journal: unread mails
// read and taken into the journal, logged ones fetched and deleted, gone
// ones let go of, and look-alikes that the marks and the journal cannot
// tell apart read again but never fetched or deleted.
#include "mail/mail_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rumo {
namespace {

constexpr MailTask kR = MailTask::kRead;
constexpr MailTask kF = MailTask::kFetch;
constexpr MailTask kD = MailTask::kDelete;
constexpr MailTask kL = MailTask::kLeave;

// Sender and date are the same throughout these tests, so two mails with one title and one binary
// flag are look-alikes, which only the marks and the journal's states can set apart.
MailIdentity Id(std::string_view title, bool binary = false, std::string_view date = "95/03/04") {
  return {.sender = "RUM00001", .date = date, .title = title, .binary = binary};
}

// "u" unread, "r" read, then the title; "*" after it: binary.
std::vector<ListedMail> List(const std::vector<std::string>& entries) {
  std::vector<ListedMail> list;
  for (const std::string& entry : entries) {
    const bool binary = entry.ends_with('*');
    // An entry holds at least its letter. For "uB*" the size is 3, so one character is taken from
    // position 1: "B".
    const std::string title = entry.substr(1, entry.size() - 1 - (binary ? 1 : 0));
    // Numbers count from 1, as the size is read before the mail is added; the check of the plan
    // relies on this with number - 1.
    list.push_back({.number = static_cast<std::uint16_t>(list.size() + 1),
                    .unread = entry[0] == 'u',
                    .identity = Id(title, binary)});
  }
  return list;
}

// kNeedsFile and kFileTried are both logged binary mails whose file has not come; they differ in
// whether a fetch was tried. kLoggedNotSeen is a logged mail that was not seen unread in a list.
enum class State { kUnlogged, kLogged, kNeedsFile, kFileTried, kLoggedNotSeen };

JournalMail Journal(std::string_view title, State state, bool binary = false) {
  JournalMail mail;
  mail.identity = Id(title, binary || state == State::kNeedsFile || state == State::kFileTried);
  mail.logged = state != State::kUnlogged;
  mail.seenUnread = state != State::kLoggedNotSeen;
  mail.fetchTried = state == State::kFileTried;
  return mail;
}

std::vector<MailTask> Tasks(const std::vector<PlannedMail>& plan) {
  std::vector<MailTask> tasks;
  tasks.reserve(plan.size());
  for (const PlannedMail& m : plan) tasks.push_back(m.task);
  return tasks;
}

// Mails let go of are marked done but stay in Mails() until pruned, so its size would not tell how
// many are left.
std::size_t Kept(MailJournal& journal) {
  return static_cast<std::size_t>(std::count_if(journal.Mails().begin(), journal.Mails().end(),
                                                [](const JournalMail& m) { return !m.done; }));
}

TEST(PlanMails, EachListedMailGetsItsTaskByTheJournal) {
  struct Case {
    const char* name;
    std::vector<std::string> list;
    std::vector<JournalMail> journal;
    // False when the list was read in part: a mail absent from it may still be in the box, so its
    // journal entry has to stay.
    bool complete;
    bool deleting;
    std::vector<MailTask> tasks;
    std::size_t kept;  // journal mails the reading still has to do with
  };
  // On look-alikes: two listed "rA" and two logged "A" agree in number and state, so both are
  // deleted, whichever is which. With one logged "A" for the two, one listed mail is not the
  // journal's and a deletion could hit it, so both get kLeave and the journal's mail is kept.
  const std::vector<Case> cases = {
      {"new unread mails are read and journaled", {"uA", "uB*", "rC"}, {}, true, true, {kR, kR, kL}, 2},
      {"a mail shown before a cut is listed read",
       {"rA", "rB"},
       {Journal("A", State::kUnlogged)},
       true,
       true,
       {kR, kL},
       1},
      {"a logged mail is deleted", {"rA"}, {Journal("A", State::kLogged)}, true, true, {kD}, 1},
      {"... and, deleting off, let go of", {"rA"}, {Journal("A", State::kLogged)}, true, false, {kL}, 0},
      {"a binary mail's file is fetched first",
       {"rA*"},
       {Journal("A", State::kNeedsFile)},
       true,
       true,
       {kF},
       1},
      {"... once a call", {"rA*"}, {Journal("A", State::kFileTried)}, true, true, {kL}, 1},
      {"a mail shown but never listed unread stays",
       {"rA"},
       {Journal("A", State::kLoggedNotSeen)},
       true,
       true,
       {kL},
       0},
      {"a mail the whole list no longer shows is gone",
       {"rB"},
       {Journal("A", State::kUnlogged)},
       true,
       true,
       {kL},
       0},
      {"... which a list read in part cannot say",
       {"rB"},
       {Journal("A", State::kUnlogged)},
       false,
       true,
       {kL},
       1},
      {"a text mail and a binary one of one title are two",
       {"rA", "rA*"},
       {Journal("A", State::kLogged), Journal("A", State::kNeedsFile)},
       true,
       true,
       {kD, kF},
       2},
      {"look-alikes in one state are each others'",
       {"rA", "rA"},
       {Journal("A", State::kLogged), Journal("A", State::kLogged)},
       true,
       true,
       {kD, kD},
       2},
      {"more look-alikes listed than journaled: none is deleted",
       {"rA", "rA"},
       {Journal("A", State::kLogged)},
       true,
       true,
       {kL, kL},
       1},
      {"look-alikes in two states: none is fetched or deleted",
       {"rA*", "rA*"},
       {Journal("A", State::kNeedsFile), Journal("A", State::kFileTried)},
       true,
       true,
       {kL, kL},
       2},
      {"a cut look-alike beside a new one: both are read",
       {"uA", "rA"},
       {Journal("A", State::kUnlogged)},
       true,
       true,
       {kR, kR},
       1},
      {"a list's title cut short is the same mail",
       {"rAB"},
       {Journal("ABCDEF", State::kLogged)},
       true,
       true,
       {kD},
       1},
  };
  Line line;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MailJournal journal(line, "", "RUM00002");
    for (const JournalMail& mail : c.journal) ASSERT_TRUE(journal.Add(mail));
    const std::vector<ListedMail> list = List(c.list);
    // PlanMails returns the tasks and also changes the journal, adding new unread mails and
    // marking finished ones done. In the first case "uA" and "uB*" join an empty journal and "rC"
    // does not, hence 2 kept.
    const std::vector<PlannedMail> plan = PlanMails(list, c.complete, c.deleting, journal);
    EXPECT_EQ(Tasks(plan), c.tasks);
    EXPECT_EQ(Kept(journal), c.kept);
    for (const PlannedMail& m : plan) {
      if (m.task == kF || m.task == kD) {
        // The index is signed and must be checked before the cast, which would turn a negative one
        // into a huge index; a failed ASSERT leaves the test before that.
        ASSERT_GE(m.journalIndex, 0);
        EXPECT_TRUE(SameMail(journal.Mails()[static_cast<std::size_t>(m.journalIndex)].identity,
                             list[m.number - 1].identity));
      }
    }
  }
}

TEST(NoteMailLogged, TheShownMailIsTheJournalsOrJoinsIt) {
  Line line;
  MailJournal journal(line, "", "RUM00002");
  ASSERT_TRUE(journal.Add(Journal("A", State::kUnlogged)));
  // The journal's unlogged "A" is found by its identity and filled in, so no second entry appears.
  NoteMailLogged(journal, Id("A"), "08:00:00", false, true);
  ASSERT_EQ(journal.Mails().size(), 1U);
  EXPECT_TRUE(journal.Mails()[0].logged);
  EXPECT_EQ(journal.Mails()[0].time.View(), "08:00:00");

  NoteMailLogged(journal, Id("A"), "08:00:00", false, true);
  EXPECT_EQ(journal.Mails().size(), 1U) << "read again";

  // The fourth argument sets these two apart: with true, "B" joins as seen unread; with false, "C"
  // joins already done, and still counts in the size of 3.
  NoteMailLogged(journal, Id("B"), "09:00:00", true, true);
  NoteMailLogged(journal, Id("C"), "10:00:00", false, true);
  ASSERT_EQ(journal.Mails().size(), 3U);
  EXPECT_TRUE(journal.Mails()[1].seenUnread) << "came since the list: to delete";
  EXPECT_TRUE(journal.Mails()[2].done) << "not listed unread: nothing more to do with it";
}

}  // namespace
}  // namespace rumo
