// The mail journal's bytes field by field, which files it follows (only
// whole ones of known flags), the boxes of other IDs kept beside the owner's,
// and the file gone once nothing is left in it.
#include "mail/mail_journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/utilities/sjis_text.h"
#include "temp_dir.h"

namespace rumo {
namespace {

// Each mail built here is binary and was listed unread; the owner, the title and the logged state
// vary. Tests that go through MailJournal pass an empty owner, since the journal files a mail
// under its own ID.
JournalMail Mail(std::string_view owner, std::string_view title, bool logged = false) {
  JournalMail mail;
  mail.owner = owner;
  mail.identity = {.sender = "RUM00001", .date = "95/03/04", .title = title, .binary = true};
  mail.time = logged ? "08:30:15" : "";
  mail.logged = logged;
  mail.seenUnread = true;
  return mail;
}

// The offsets add up from the field widths, each string being a length byte and its room: owner
// 1+10 at 0, sender 1+8 at 11, date 1+8 at 20, title 1+100 at 29, time 1+8 at 130, and the flags
// byte at 139.
TEST(MailJournalBytes, AHeaderThenARecordAMail) {
  const std::vector<JournalMail> mails = {Mail("RUM00002", "A", true)};
  const std::vector<std::uint8_t> bytes = EncodeMailJournal(mails);
  ASSERT_EQ(bytes.size(), MailJournalHeader::kSize + JournalMailRecord::kSize);
  // The length 6 is passed because the count's second byte is zero: built from the literal alone,
  // the string would end after five bytes.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), std::string("MJL1\x01\x00", 6));
  const std::uint8_t* record = bytes.data() + MailJournalHeader::kSize;
  EXPECT_EQ(std::string(record, record + 9), "\x08RUM00002") << "the owner, a short string of 10";
  EXPECT_EQ(std::string(record + 11, record + 20), "\x08RUM00001");
  // The length byte stands in a literal of its own because a hex escape takes in every hex digit
  // after it, so the date's "95" would become part of it.
  EXPECT_EQ(std::string(record + 20, record + 29),
            "\x08"
            "95/03/04");
  EXPECT_EQ(std::string(record + 29, record + 31),
            "\x01"
            "A");
  EXPECT_EQ(std::string(record + 130, record + 139),
            "\x08"
            "08:30:15");
  EXPECT_EQ(record[139],
            JournalMailRecord::kLogged | JournalMailRecord::kBinary | JournalMailRecord::kSeenUnread);

  const std::optional<std::vector<JournalMail>> decoded = DecodeMailJournal(bytes);
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->size(), 1U);
  EXPECT_EQ((*decoded)[0].identity.title.View(), "A");
  EXPECT_TRUE((*decoded)[0].logged);
  EXPECT_TRUE((*decoded)[0].NeedsFile());
  EXPECT_EQ(EncodeMailJournal(*decoded), bytes);
}

TEST(MailJournalBytes, OnlyAWholeJournalOfKnownFlagsIsTaken) {
  const std::vector<std::uint8_t> good = EncodeMailJournal(std::vector<JournalMail>{Mail("RUM00002", "A")});
  // A journal made here differs from the good one in a single byte, so a refusal can come from
  // that byte alone. The byte is replaced whole: kFileCame at the flags' place also clears
  // kBinary, which makes the mail a text mail.
  const auto changed = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  constexpr std::size_t kRecord = MailJournalHeader::kSize;
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  const std::vector<std::vector<std::uint8_t>> damaged = {
      {},
      std::vector<std::uint8_t>(good.begin(), good.end() - 1),
      longer,
      changed(0, 'X'),                                       // the mark
      changed(4, 2),                                         // a count the size does not hold
      changed(kRecord, 0),                                   // no owner
      changed(kRecord, 11),                                  // an owner longer than its field
      changed(kRecord + 29, 101),                            // so the title
      changed(kRecord + 139, 0x10),                          // an unknown flag
      changed(kRecord + 139, JournalMailRecord::kFileCame),  // a file for a text mail
  };
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(DecodeMailJournal(damaged[i]).has_value());
  }
  EXPECT_TRUE(DecodeMailJournal(EncodeMailJournal({})).has_value()) << "an empty journal is one";
}

class MailJournalTest : public ::testing::Test {
 protected:
  [[nodiscard]] bool Exists() const { return std::filesystem::exists(path); }

  test::TempDir dir;
  Line line;
  // path is built from dir and must stay declared after it, as members are initialized in the
  // order of their declaration.
  std::string path = dir.File("RUMO.MJL");
};

TEST_F(MailJournalTest, KeepsTheOtherBoxesAndGoesWhenNothingIsLeft) {
  {
    MailJournal journal(line, path, "rum00002");
    EXPECT_EQ(journal.Owner().View(), "RUM00002") << "IDs in capitals";
    EXPECT_TRUE(journal.Add(Mail("", "mine")));
    journal.Write();
  }
  {
    MailJournal other(line, path, "RUM00001");
    EXPECT_TRUE(other.Mails().empty()) << "another ID's box";
    EXPECT_TRUE(other.Add(Mail("", "theirs")));
    // This journal shows its own box alone, yet its Write() must carry the record of RUM00002 over
    // into the file; the checks after the block look for both.
    other.Write();
  }
  EXPECT_TRUE(MailJournalHolds(path, "Rum00002"));
  EXPECT_TRUE(MailJournalHolds(path, "RUM00001"));
  EXPECT_FALSE(MailJournalHolds(path, "RUM00003"));
  {
    MailJournal journal(line, path, "RUM00002");
    ASSERT_EQ(journal.Mails().size(), 1U);
    EXPECT_EQ(journal.Mails()[0].identity.title.View(), "mine");
    // Write() leaves a done mail out even without a call of Prune(), while the other box's record
    // stays for the next block to find.
    journal.Mails()[0].done = true;
    journal.Write();
  }
  EXPECT_FALSE(MailJournalHolds(path, "RUM00002"));
  {
    MailJournal other(line, path, "RUM00001");
    ASSERT_EQ(other.Mails().size(), 1U);
    other.Mails()[0].done = true;
    other.Prune();
    EXPECT_TRUE(other.Mails().empty());
    other.Write();
  }
  EXPECT_FALSE(Exists()) << "an empty journal is no file";
}

TEST_F(MailJournalTest, ADamagedJournalIsNotFollowedAndIsReplaced) {
  // The mark is right, but the count, 9 + 9 * 256 = 2313 mails, has no record behind it.
  test::WriteBytes(path, {'M', 'J', 'L', '1', 9, 9});
  MailJournal journal(line, path, "RUM00002");
  EXPECT_TRUE(journal.Mails().empty());
  EXPECT_FALSE(MailJournalHolds(path, "RUM00002"));
  journal.Write();
  EXPECT_FALSE(Exists()) << "nothing to keep: the damaged file goes";
}

TEST_F(MailJournalTest, ABoxWithoutAnIdKeepsNoFile) {
  MailJournal journal(line, path, "");
  // Add() still takes the mail into memory; it is Write() that puts nothing on disk.
  EXPECT_TRUE(journal.Add(Mail("", "A")));
  journal.Write();
  EXPECT_FALSE(Exists()) << "a record without its owner would make the whole file unreadable";
}

TEST_F(MailJournalTest, AFullJournalTakesNoMore) {
  MailJournal journal(line, "", "RUM00002");
  // The mails are all alike and each still takes a place: Add() does not merge look-alikes.
  for (std::size_t i = 0; i < kMaxJournalMails; ++i) ASSERT_TRUE(journal.Add(Mail("", "m")));
  EXPECT_FALSE(journal.Add(Mail("", "one too many")));
  journal.Write();
  EXPECT_FALSE(Exists()) << "no path: no file";
}

}  // namespace
}  // namespace rumo
