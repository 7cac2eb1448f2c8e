// MailList: the host's list of arrived mail as the mail step reads it, after
// "J READ" and again after "F": the header's count, then each entry's
// number, mark, "***" and what the mail is, page by page.
#pragma once

#include <cstdint>
#include <vector>

#include "core/program.h"
#include "dialogue/wait_end.h"
#include "mail/mail_plan.h"

namespace rumo {

// The list's entries are kept for this many mails; later ones are neither
// read nor deleted.
inline constexpr std::uint16_t kMaxListed = 300;

struct MailList {
  std::uint16_t total = 9;  // until the header has been read
  std::uint16_t lastListed = 0;
  std::vector<ListedMail> mails;  // numbers 1.. in order, at most kMaxListed
  bool stopped = false;           // a read entry ended the list (stopAtRead)
  bool error = false;             // the host refused a command

  // Every mail of the box is in `mails`.
  [[nodiscard]] bool Complete() const {
    return !stopped && !error && lastListed == total && total <= kMaxListed && mails.size() == total;
  }
};

// The list a command ("J READ", "F") just sent brings, each next page asked
// for with an empty line, until the header's count has been listed, the
// host refuses, or (stopAtRead) an entry marked read comes; then the host's
// prompt. kMatched when the list was read as far as it is to be read and the
// prompt came; the wait's own end otherwise (a host that stops listing is
// kDeadline).
[[nodiscard]] WaitEnd ReadMailList(Program& program, bool stopAtRead, MailList& list);

}  // namespace rumo
