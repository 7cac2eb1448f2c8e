// The journal over POSIX calls: read when the mail step starts, replaced
// whole (ReplaceFile) at each change. A damaged file is not followed: no
// mail is deleted by it, and the next write replaces it.
#include "mail/mail_journal.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <utility>

#include "core/rts_hold.h"
#include "platform/utilities/fatal_error.h"
#include "platform/utilities/read_small_file.h"
#include "platform/utilities/replace_file.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

// The largest valid file: 6 + 1500 * 140 = 210006 bytes.
constexpr std::size_t kMaxFileSize = MailJournalHeader::kSize + kMaxJournalMails * JournalMailRecord::kSize;
constexpr std::uint8_t kKnownFlags = JournalMailRecord::kLogged | JournalMailRecord::kBinary |
                                     JournalMailRecord::kFileCame | JournalMailRecord::kSeenUnread;

// Every string field's length byte within its field, so that what is read
// is what is written back.
bool LengthsFit(std::span<const std::uint8_t> record) {
  // Offsets and capacities repeat those MapFields gives JournalMailRecord's strings, a length byte
  // before each text: 29 + 1 + 100 = 130, where the next field starts. A change of layout must be
  // made in both places.
  struct Slot {
    std::size_t offset;
    std::size_t capacity;
  };
  constexpr std::array<Slot, 5> kSlots = {{{0, 10}, {11, 8}, {20, 8}, {29, 100}, {130, 8}}};
  for (const Slot& slot : kSlots) {
    if (record[slot.offset] > slot.capacity) return false;
  }
  return true;
}

// The inverse of RecordOf. fetchTried and done keep their false defaults, so a mail read from the
// file may have its file asked for again.
JournalMail MailOf(const JournalMailRecord& r) {
  JournalMail mail;
  mail.owner = r.owner;
  mail.identity = {.sender = r.sender,
                   .date = r.date,
                   .title = r.title,
                   .binary = (r.flags & JournalMailRecord::kBinary) != 0};
  mail.time = r.time;
  mail.logged = (r.flags & JournalMailRecord::kLogged) != 0;
  mail.fileCame = (r.flags & JournalMailRecord::kFileCame) != 0;
  mail.seenUnread = (r.flags & JournalMailRecord::kSeenUnread) != 0;
  return mail;
}

JournalMailRecord RecordOf(const JournalMail& mail) {
  JournalMailRecord r;
  r.owner = mail.owner;
  r.sender = mail.identity.sender;
  r.date = mail.identity.date;
  r.title = mail.identity.title;
  r.time = mail.time;
  // The flags combine as int, hence the cast back to the record's single byte. A logged binary
  // mail still waiting for its file, once listed unread, gives 1 + 2 + 8 = 11.
  r.flags = static_cast<std::uint8_t>((mail.logged ? JournalMailRecord::kLogged : 0) |
                                      (mail.identity.binary ? JournalMailRecord::kBinary : 0) |
                                      (mail.fileCame ? JournalMailRecord::kFileCame : 0) |
                                      (mail.seenUnread ? JournalMailRecord::kSeenUnread : 0));
  return r;
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
  if (path.empty()) return std::nullopt;
  // The limit is one byte past the largest valid file, so that a longer file, if cut there, still
  // fails the decoder's exact size check instead of passing for a full journal.
  return ReadSmallFile(path, kMaxFileSize + 1);
}

// A missing file and a damaged one both come out as no mails; only the raw bytes tell them apart.
std::vector<JournalMail> MailsIn(const std::optional<std::vector<std::uint8_t>>& bytes) {
  if (!bytes) return {};
  return DecodeMailJournal(*bytes).value_or(std::vector<JournalMail>());
}

// The comparison is exact, so the owner must already be in capitals, as the records hold it.
bool OwnedBy(const JournalMail& mail, std::string_view owner) { return mail.owner == owner; }

}  // namespace

// All or nothing: one bad record rejects the whole file, since a partial list would drop the other
// mails at the next write.
std::optional<std::vector<JournalMail>> DecodeMailJournal(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < MailJournalHeader::kSize) return std::nullopt;
  const auto header = Deserialize<MailJournalHeader>(bytes.first<MailJournalHeader::kSize>());
  if (header.mark != MailJournalHeader::kMark || header.count > kMaxJournalMails) return std::nullopt;
  // This keeps each subspan below within the bytes: a count of 2 needs exactly 6 + 280 = 286.
  if (bytes.size() != MailJournalHeader::kSize + header.count * JournalMailRecord::kSize) return std::nullopt;
  std::vector<JournalMail> mails;
  mails.reserve(header.count);
  for (std::size_t i = 0; i < header.count; ++i) {
    const auto raw = bytes.subspan(MailJournalHeader::kSize + i * JournalMailRecord::kSize)
                         .first<JournalMailRecord::kSize>();
    // Checked on the raw bytes, before Deserialize takes the strings from them.
    if (!LengthsFit(raw)) return std::nullopt;
    const auto record = Deserialize<JournalMailRecord>(raw);
    const bool fileWithoutBinary = (record.flags & JournalMailRecord::kFileCame) != 0 &&
                                   (record.flags & JournalMailRecord::kBinary) == 0;
    if (record.owner.Empty() || (record.flags & ~kKnownFlags) != 0 || fileWithoutBinary) return std::nullopt;
    mails.push_back(MailOf(record));
  }
  return mails;
}

std::vector<std::uint8_t> EncodeMailJournal(std::span<const JournalMail> mails) {
  MailJournalHeader header;
  // The count has 16 bits; Add and DecodeMailJournal both stop at 1500 mails, well within it.
  header.count = static_cast<std::uint16_t>(mails.size());
  const auto head = Serialize(header);
  std::vector<std::uint8_t> bytes(head.begin(), head.end());
  bytes.reserve(MailJournalHeader::kSize + mails.size() * JournalMailRecord::kSize);
  for (const JournalMail& mail : mails) {
    const auto record = Serialize(RecordOf(mail));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

// Members are initialized in the order the class declares them: path_ must come before onDisk_,
// which reads through it because the path parameter may have been moved from by then.
MailJournal::MailJournal(Line& line, std::string path, std::string_view owner)
    : line_(line),
      path_(owner.empty() ? std::string() : std::move(path)),
      onDisk_(ReadBytes(path_)),
      owner_(UpperCase(owner)) {
  for (const JournalMail& mail : MailsIn(onDisk_)) {
    (OwnedBy(mail, owner_.View()) ? mine_ : others_).push_back(mail);
  }
}

bool MailJournal::Add(JournalMail mail) {
  // Done mails count as well until Prune removes them. A successful Add may move the vector's
  // storage, so references into Mails() must be taken anew, while indices stay good.
  if (others_.size() + mine_.size() >= kMaxJournalMails) return false;
  mail.owner = owner_;
  mine_.push_back(mail);
  return true;
}

// The mails behind a removed one move up, so indices into Mails() taken before this call no longer
// hold; PlanMails therefore prunes before it groups.
void MailJournal::Prune() {
  std::erase_if(mine_, [](const JournalMail& mail) { return mail.done; });
}

void MailJournal::Write() {
  if (path_.empty()) return;
  // The other boxes' mails go first, so a file that had the owner's among them changes in order
  // alone and is written again.
  std::vector<JournalMail> all = others_;
  std::copy_if(mine_.begin(), mine_.end(), std::back_inserter(all),
               [](const JournalMail& m) { return !m.done; });
  std::optional<std::vector<std::uint8_t>> bytes;
  if (!all.empty()) bytes = EncodeMailJournal(all);
  // Compared as raw bytes: a damaged file differs from what would be written and is replaced, or
  // removed when no mail is left. With no file and no mails both sides are empty, and nothing is
  // touched. RTS is held only past this point.
  if (bytes == onDisk_) return;
  const RtsHold held(line_);
  if (bytes) {
    ReplaceFile(path_, *bytes);
  } else if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
    FatalIoErrorFromErrno(IoOperation::kErase, path_);
  }
  // The next call compares with this, so a second Write without changes does no work.
  onDisk_ = std::move(bytes);
}

// Reads the file itself, so changes a MailJournal has not yet written do not show here. An empty
// path, a missing file or a damaged one answers false.
bool MailJournalHolds(const std::string& path, std::string_view owner) {
  const String255 id = UpperCase(owner);
  const std::vector<JournalMail> mails = MailsIn(ReadBytes(path));
  return std::any_of(mails.begin(), mails.end(), [&](const JournalMail& m) { return OwnedBy(m, id.View()); });
}

}  // namespace rumo
