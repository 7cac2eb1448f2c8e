// MailJournal: RUMO.MJL, the mails a home has met in its boxes and is not yet
// done with — listed unread and not yet logged whole, a binary one whose file
// has not come, a logged one still to be deleted — so that a mail step cut
// short (a lost line, a stop, a kill) is finished by the next one, and a
// deletion takes only a mail this home has logged. Every change is on disk
// before the step goes on (written whole, RTS off meanwhile).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/record_codec.h"
#include "mail/mail_identity.h"
#include "platform/line/line.h"

namespace rumo {

// A journal holds at most this many mails, all boxes together (five user
// slots of 300 mails each).
inline constexpr std::size_t kMaxJournalMails = 1500;

struct JournalMail {
  ShortString<10> owner;  // the user ID of the box, in capitals
  MailIdentity identity;
  ShortString<8> time;    // hh:mm:ss of its "#" line; empty until it was shown whole
  bool logged = false;    // its text stands whole in the MAIL log
  bool fileCame = false;  // a binary mail's file came whole
  // A list showed it unread: the box's own mail since, which this home may
  // delete once it is done with it. A mail that is shown without having been
  // listed (one that came between the list and the "RB") is read and its file
  // fetched, but it is left in the box, as the user may have kept it there.
  bool seenUnread = false;
  // Never stored: the file was asked for in this call (once a call), and
  // the mail has been deleted in this call or is gone from the box.
  bool fetchTried = false;
  bool done = false;

  [[nodiscard]] bool NeedsFile() const { return identity.binary && !fileCame; }
};

// The file: a header (the mark and the count), then the mails' records.
struct MailJournalHeader {
  static constexpr std::size_t kSize = 6;
  static constexpr std::array<std::uint8_t, 4> kMark = {'M', 'J', 'L', '1'};

  std::array<std::uint8_t, 4> mark = kMark;
  std::uint16_t count = 0;
};

template <typename Codec, typename Record>
requires std::same_as<std::remove_const_t<Record>, MailJournalHeader>
constexpr void MapFields(Codec& c, Record& r) {
  c.Field(0, r.mark);
  c.Field(4, r.count);
}
static_assert(CheckedRecordSize<MailJournalHeader>() == MailJournalHeader::kSize);

struct JournalMailRecord {
  static constexpr std::size_t kSize = 140;
  // flags
  static constexpr std::uint8_t kLogged = 1;
  static constexpr std::uint8_t kBinary = 2;
  static constexpr std::uint8_t kFileCame = 4;
  static constexpr std::uint8_t kSeenUnread = 8;

  ShortString<10> owner;
  ShortString<8> sender;
  ShortString<8> date;
  ShortString<100> title;
  ShortString<8> time;
  std::uint8_t flags = 0;
};

template <typename Codec, typename Record>
requires std::same_as<std::remove_const_t<Record>, JournalMailRecord>
constexpr void MapFields(Codec& c, Record& r) {
  c.Field(0, r.owner);
  c.Field(11, r.sender);
  c.Field(20, r.date);
  c.Field(29, r.title);
  c.Field(130, r.time);
  c.Field(139, r.flags);
}
static_assert(CheckedRecordSize<JournalMailRecord>() == JournalMailRecord::kSize);

// The mails the bytes hold: nothing unless they are exactly a marked header
// and its count of records, each with an owner, lengths within their fields
// and known flags (a file came only for a binary mail).
[[nodiscard]] std::optional<std::vector<JournalMail>> DecodeMailJournal(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::vector<std::uint8_t> EncodeMailJournal(std::span<const JournalMail> mails);

class MailJournal {
 public:
  // The journal at path for the box of `owner` (any case): what the file
  // holds, or nothing when there is none or it is damaged (it is then
  // replaced at the first write). An empty path, or no owner, keeps no file:
  // the journal then lasts for the call.
  MailJournal(Line& line, std::string path, std::string_view owner);

  // The owner's mails in the order they were met; the step changes them and
  // then writes.
  [[nodiscard]] std::vector<JournalMail>& Mails() { return mine_; }
  // The owner's mails that are done (JournalMail::done) leave.
  void Prune();
  [[nodiscard]] const ShortString<10>& Owner() const { return owner_; }
  // A new mail of the owner's, at the end of Mails(); false (nothing added)
  // when the journal is full.
  bool Add(JournalMail mail);
  // The whole file anew, when it would change: the other boxes' mails as
  // they were read, then the owner's that are not done. A journal left with
  // no mail is removed.
  void Write();

 private:
  Line& line_;
  std::string path_;
  std::optional<std::vector<std::uint8_t>> onDisk_;  // nothing: no file
  ShortString<10> owner_;
  std::vector<JournalMail> others_;
  std::vector<JournalMail> mine_;
};

// Whether the journal at path holds a mail of the owner's box.
[[nodiscard]] bool MailJournalHolds(const std::string& path, std::string_view owner);

}  // namespace rumo
