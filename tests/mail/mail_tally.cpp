// A log is cut into records at each line that begins "---/ "; a mail's copy
// is whole when its record is line for line the mail as shown (the "#"
// line's number aside) and no line-lost marker closes it.
#include "mail/mail_tally.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/mail_lines.h"
#include "mail/mail_lines.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

using Record = std::vector<std::string>;

// The mark is left out, as it may change between the box before a reading and the box after it.
bool SameMail(const host::Mail& a, const host::Mail& b) {
  return a.senderId == b.senderId && a.date == b.date && a.time == b.time && a.title == b.title;
}

bool Holds(const std::vector<host::Mail>& mails, const host::Mail& mail) {
  return std::any_of(mails.begin(), mails.end(), [&](const host::Mail& m) { return SameMail(m, mail); });
}

std::string WithoutEnd(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

// Bytes 2-9 of a "#" line blanked: the number a mail had when it was read.
std::string Unnumbered(std::string line) {
  // Up to 8 bytes after the "#" give way to 8 blanks, so "#       3" and "#      12" become equal.
  // A short "#3" comes out padded to the same width. Testing for "#" first also keeps size() - 1
  // from wrapping on an empty line.
  if (line.starts_with('#')) line.replace(1, std::min<std::size_t>(8, line.size() - 1), 8, ' ');
  return line;
}

struct Copies {
  int whole = 0;
  int cut = 0;
};

Copies CopiesIn(const std::string& log, const Record& whole) {
  static const std::string marker = Sjis("---/ 回線が切れました");
  std::vector<Record> records;
  std::size_t at = 0;
  while (at < log.size()) {
    const std::size_t end = std::min(log.find("\r\n", at), log.size());
    std::string line = log.substr(at, end - at);
    at = end + 2;
    if (line.starts_with("---/ ")) records.emplace_back();
    // Lines before the first "---/ " belong to no record and are dropped. The line right after a
    // record's header is its "#" line, the one to blank.
    if (!records.empty()) records.back().push_back(records.back().size() == 1 ? Unnumbered(line) : line);
  }
  Copies copies;
  for (std::size_t r = 0; r < records.size(); ++r) {
    const Record& record = records[r];
    // The header and the "#" line tell whose copy this is. The size is tested first, as a record
    // may break off after its header.
    if (record.size() < 2 || record[0] != whole[0] || record[1] != whole[1]) continue;
    // The marker begins with "---/ " too, so it opens the next record instead of ending this one.
    // A record it closes counts as cut even when all its lines are there.
    const bool closedByMarker = r + 1 < records.size() && records[r + 1][0].starts_with(marker);
    ++(record == whole && !closedByMarker ? copies.whole : copies.cut);
  }
  return copies;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Name(const host::Mail& mail) { return mail.senderId + " " + mail.date + " " + mail.time; }

}  // namespace

MailTally& MailTally::operator+=(const MailTally& other) {
  neverLogged += other.neverLogged;
  cutShort += other.cutShort;
  doubled += other.doubled;
  deletedUnlogged += other.deletedUnlogged;
  filesLost += other.filesLost;
  leftInBox += other.leftInBox;
  notes.insert(notes.end(), other.notes.begin(), other.notes.end());
  return *this;
}

std::vector<std::string> WholeRecord(const host::Mail& mail, const host::UserRecord& owner) {
  const std::string number = host::MailNumberLine(1, mail);
  const std::string sender = host::SenderLine(mail);
  // Any number would do in place of 1, as it is blanked on both sides. ReceivedMailHeader ends its
  // line with CR LF, which the log's split lines no longer have.
  Record record = {WithoutEnd(ReceivedMailHeader(ReadMailHead(number, sender))),
                   Unnumbered(number),
                   "",
                   sender,
                   host::RecipientLine(owner),
                   Sjis("件名　：") + mail.title};
  if (mail.attachment) {
    record.push_back(Sjis("添付　：") + mail.attachment->name + "  " +
                     std::to_string(mail.attachment->bytes.size()) + Sjis("バイト"));
  }
  record.insert(record.end(), mail.body.begin(), mail.body.end());
  // The blank line after the body belongs to the record: a log that breaks off just before it
  // holds a cut copy.
  record.emplace_back();
  return record;
}

MailTally TallyMails(const std::vector<host::Mail>& start, const std::vector<host::Mail>& now,
                     const host::UserRecord& owner, std::span<const HomeOutcome> homes, bool deleting) {
  MailTally tally;
  const auto note = [&](const std::string& what, const host::Mail& mail) {
    tally.notes.push_back(what + ": " + Name(mail));
  };
  for (const host::Mail& mail : start) {
    if (mail.mark == host::MailMark::kRead) continue;
    const Record whole = WholeRecord(mail, owner);
    Copies all;
    for (const HomeOutcome& home : homes) {
      const Copies copies = CopiesIn(home.mailLog, whole);
      // Doubling is judged log by log: one whole copy in each of two homes does not count.
      if (copies.whole > 1) {
        ++tally.doubled;
        note("doubled", mail);
      }
      all.whole += copies.whole;
      all.cut += copies.cut;
    }
    // A cut copy beside a whole one is accepted: a cut call and then a clean one may give whole 1
    // and cut 1, and neither tally goes up.
    if (all.whole == 0 && all.cut == 0) {
      ++tally.neverLogged;
      note("never logged", mail);
    } else if (all.whole == 0) {
      ++tally.cutShort;
      note("cut short", mail);
    }
    const bool fileCame =
        !mail.attachment || std::any_of(homes.begin(), homes.end(), [&](const HomeOutcome& h) {
          const std::string path = h.downDir + mail.attachment->name;
          // A missing file would read as an empty text, equal to an attachment of no bytes, hence
          // the test that it exists.
          return std::filesystem::exists(path) && FileText(path) == mail.attachment->bytes;
        });
    if (!fileCame) {
      ++tally.filesLost;
      note("file lost", mail);
    }
    if (deleting && Holds(now, mail)) {
      ++tally.leftInBox;
      note("left in the box", mail);
    }
  }
  for (const HomeOutcome& home : homes) {
    for (const host::Mail& mail : home.deleted) {
      const bool wasRead = std::any_of(start.begin(), start.end(), [&](const host::Mail& m) {
        return SameMail(m, mail) && m.mark == host::MailMark::kRead;
      });
      // A deletion is judged by the log of the home that made it; a whole copy in another home
      // does not excuse it. A mail already read at the start counts whatever the log holds.
      if (wasRead || CopiesIn(home.mailLog, WholeRecord(mail, owner)).whole == 0) {
        ++tally.deletedUnlogged;
        note("deleted unlogged", mail);
      }
    }
  }
  return tally;
}

}  // namespace rumo
