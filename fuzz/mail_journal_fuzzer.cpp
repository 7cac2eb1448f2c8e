// Bytes as the mail journal RUMO.MJL through its decoder: only a whole
// journal of known flags is taken, and what is taken encodes back to the
// very bytes it came from. The input's lines, read as an arrival list, are
// then planned against the mails taken: every listed mail gets a task, and
// a fetch or a deletion names a journal mail that is the listed one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "mail/mail_journal.h"
#include "mail/mail_lines.h"
#include "mail/mail_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::optional<std::vector<rumo::JournalMail>> mails = rumo::DecodeMailJournal(bytes);
  if (mails) {
    const std::vector<std::uint8_t> again = rumo::EncodeMailJournal(*mails);
    if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
  }

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<rumo::ListedMail> list;
  for (std::size_t at = 0; at < input.size() && list.size() < 300;) {
    const std::size_t end = std::min(input.find('\n', at), input.size());
    const rumo::ArrivalEntry entry = rumo::ReadArrivalEntry(input.substr(at, end - at));
    list.push_back({.number = static_cast<std::uint16_t>(list.size() + 1),
                    .unread = entry.mark == rumo::ListMark::kUnread,
                    .identity = entry.identity});
    at = end + 1;
  }
  rumo::Line line;
  rumo::MailJournal journal(line, "", "RUM00002");
  if (mails) {
    for (const rumo::JournalMail& mail : *mails) static_cast<void>(journal.Add(mail));
  }
  for (const bool deleting : {true, false}) {
    const std::vector<rumo::PlannedMail> plan = rumo::PlanMails(list, size % 2 == 0, deleting, journal);
    if (plan.size() != list.size()) std::abort();
    for (std::size_t i = 0; i < plan.size(); ++i) {
      const rumo::PlannedMail& m = plan[i];
      if (m.task != rumo::MailTask::kFetch && m.task != rumo::MailTask::kDelete) continue;
      if (m.journalIndex < 0 || static_cast<std::size_t>(m.journalIndex) >= journal.Mails().size())
        std::abort();
      if (!rumo::SameMail(journal.Mails()[static_cast<std::size_t>(m.journalIndex)].identity,
                          list[i].identity)) {
        std::abort();
      }
    }
  }
  return 0;
}
