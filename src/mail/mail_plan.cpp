// Mails are grouped by their sender, date and kind, and within those by titles
// that match (one begins the other), so that a group holds every mail that
// could be taken for another of it. A group is sure when its mails listed
// read can each be given a journal mail and every journal mail left for them
// is in the same state: which is which then changes nothing.
#include "mail/mail_plan.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <tuple>

namespace rumo {
namespace {

struct Group {
  std::vector<std::size_t> listed;  // indices into the list
  std::vector<std::size_t> mails;   // indices into the journal's mails
};

struct Item {
  const MailIdentity* identity;
  std::size_t index;
  bool listed;
};

std::size_t Root(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// The items of one sender, date and kind, joined wherever two titles match.
void GroupBucket(const std::vector<Item>& items, std::vector<Group>& groups) {
  std::vector<std::size_t> parent(items.size());
  std::iota(parent.begin(), parent.end(), 0);
  for (std::size_t a = 0; a < items.size(); ++a) {
    for (std::size_t b = a + 1; b < items.size(); ++b) {
      if (SameMail(*items[a].identity, *items[b].identity)) parent[Root(parent, a)] = Root(parent, b);
    }
  }
  std::map<std::size_t, Group> byRoot;
  for (std::size_t i = 0; i < items.size(); ++i) {
    Group& group = byRoot[Root(parent, i)];
    (items[i].listed ? group.listed : group.mails).push_back(items[i].index);
  }
  for (auto& [root, group] : byRoot) groups.push_back(std::move(group));
}

std::vector<Group> GroupsOf(std::span<const ListedMail> listed, const std::vector<JournalMail>& mails) {
  std::map<std::string, std::vector<Item>> buckets;
  const auto key = [](const MailIdentity& id) {
    return id.sender.Str() + '\n' + id.date.Str() + (id.binary ? "\n*" : "\n");
  };
  for (std::size_t i = 0; i < listed.size(); ++i) {
    buckets[key(listed[i].identity)].push_back({&listed[i].identity, i, true});
  }
  for (std::size_t j = 0; j < mails.size(); ++j)
    buckets[key(mails[j].identity)].push_back({&mails[j].identity, j, false});
  std::vector<Group> groups;
  for (const auto& [name, items] : buckets) GroupBucket(items, groups);
  return groups;
}

// Every two of the group's mails match, not only through a third.
bool AllMatch(const Group& group, std::span<const ListedMail> listed, const std::vector<JournalMail>& mails) {
  std::vector<const MailIdentity*> ids;
  for (const std::size_t i : group.listed) ids.push_back(&listed[i].identity);
  for (const std::size_t j : group.mails) ids.push_back(&mails[j].identity);
  for (std::size_t a = 0; a < ids.size(); ++a) {
    for (std::size_t b = a + 1; b < ids.size(); ++b) {
      if (!SameMail(*ids[a], *ids[b])) return false;
    }
  }
  return true;
}

JournalMail NewMail(const MailIdentity& identity) {
  JournalMail mail;
  mail.identity = identity;
  return mail;
}

auto StateOf(const JournalMail& mail) {
  return std::make_tuple(mail.logged, mail.NeedsFile(), mail.seenUnread, mail.fetchTried);
}

MailTask TaskOf(const JournalMail& mail, bool deleting) {
  if (!mail.logged) return MailTask::kRead;
  if (mail.NeedsFile()) return mail.fetchTried ? MailTask::kLeave : MailTask::kFetch;
  return deleting && mail.seenUnread ? MailTask::kDelete : MailTask::kLeave;
}

void PlanGroup(const Group& group, std::span<const ListedMail> listed, bool complete, bool deleting,
               MailJournal& journal, std::vector<PlannedMail>& plan) {
  std::vector<JournalMail>& mails = journal.Mails();
  if (group.listed.empty()) {
    // Gone from the box, as far as the list tells.
    for (const std::size_t j : group.mails) mails[j].done = mails[j].done || complete;
    return;
  }
  std::vector<std::size_t> unlogged;
  std::vector<std::size_t> rest;
  for (const std::size_t j : group.mails) (mails[j].logged ? rest : unlogged).push_back(j);
  // An unread mail has not been shown: it is a journal mail not yet logged,
  // or one the journal meets now.
  std::size_t taken = 0;
  std::vector<std::size_t> listedRead;
  for (const std::size_t i : group.listed) {
    if (!listed[i].unread) {
      listedRead.push_back(i);
      continue;
    }
    int index = -1;
    if (taken < unlogged.size()) {
      index = static_cast<int>(unlogged[taken++]);
    } else if (journal.Add(NewMail(listed[i].identity))) {
      index = static_cast<int>(mails.size()) - 1;
    }
    if (index >= 0) mails[static_cast<std::size_t>(index)].seenUnread = true;
    plan[i] = {listed[i].number, MailTask::kRead, index};
  }
  rest.insert(rest.begin(), unlogged.begin() + static_cast<std::ptrdiff_t>(taken), unlogged.end());
  const bool oneState = std::all_of(
      rest.begin(), rest.end(), [&](std::size_t j) { return StateOf(mails[j]) == StateOf(mails[rest[0]]); });
  const bool sure = listedRead.size() <= rest.size() && oneState && AllMatch(group, listed, mails);
  if (!sure) {
    const MailTask again = unlogged.empty() ? MailTask::kLeave : MailTask::kRead;
    for (const std::size_t i : listedRead) plan[i] = {listed[i].number, again, -1};
    return;
  }
  for (std::size_t t = 0; t < rest.size(); ++t) {
    JournalMail& mail = mails[rest[t]];
    if (t >= listedRead.size()) {
      if (complete) mail.done = true;  // gone from the box
      continue;
    }
    plan[listedRead[t]] = {listed[listedRead[t]].number, TaskOf(mail, deleting), static_cast<int>(rest[t])};
  }
}

}  // namespace

std::vector<PlannedMail> PlanMails(std::span<const ListedMail> listed, bool complete, bool deleting,
                                   MailJournal& journal) {
  journal.Prune();
  std::vector<PlannedMail> plan(listed.size());
  for (std::size_t i = 0; i < listed.size(); ++i) plan[i].number = listed[i].number;
  for (const Group& group : GroupsOf(listed, journal.Mails())) {
    PlanGroup(group, listed, complete, deleting, journal, plan);
  }
  for (JournalMail& mail : journal.Mails()) SettleMail(mail, deleting);
  return plan;
}

void NoteMailLogged(MailJournal& journal, const MailIdentity& identity, std::string_view time,
                    bool newSinceList, bool deleting) {
  std::vector<JournalMail>& mails = journal.Mails();
  const auto find = [&](auto test) {
    return std::find_if(mails.begin(), mails.end(), [&](const JournalMail& m) {
      return !m.done && SameMail(m.identity, identity) && test(m);
    });
  };
  auto mail = find([](const JournalMail& m) { return !m.logged; });
  if (mail == mails.end()) {
    if (find([&](const JournalMail& m) { return m.logged && m.time == time; }) != mails.end()) return;
    if (!journal.Add(NewMail(identity))) return;
    mail = mails.end() - 1;
    mail->seenUnread = newSinceList;
  }
  mail->logged = true;
  mail->time = time;
  SettleMail(*mail, deleting);
}

void SettleMail(JournalMail& mail, bool deleting) {
  if (mail.logged && !mail.NeedsFile() && !(deleting && mail.seenUnread)) mail.done = true;
}

}  // namespace rumo
