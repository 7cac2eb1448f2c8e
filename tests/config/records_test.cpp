/*
 * Pins the byte layout of the stored records, so that files already on disk stay readable. Tables
 * pair an offset and its expected bytes with a function that sets the field; ExpectFieldsLand
 * stores a fresh record for each row, compares that stretch and checks that reading and storing
 * again changes nothing. The other tests cover what a table cannot: indexes out of range, a bad
 * stored length, the packing of dates and the contents of the default records. A failure here
 * means that the file format has changed, not just the code.
 */
#include "config/records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/utilities/fatal_error.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// One field: where it must land and how to give it a recognisable value.
template <typename Record>
struct FieldCase {
  // Shown when the row fails; it plays no part in the check.
  const char* name = nullptr;
  std::size_t offset = 0;
  // For a string this starts with the length byte, so "ID1" is 3, 'I', 'D', '1'. Only as many
  // bytes as are listed here get compared.
  std::vector<std::uint8_t> bytes;  // expected stored bytes at offset
  std::function<void(Record&)> set;
};

// Checks each row on its own record, so a value set by one row cannot hide a misplaced field in
// another. Bytes outside the row's stretch are not compared with expected values, only carried
// through the round trip.
template <typename Record>
void ExpectFieldsLand(const std::vector<FieldCase<Record>>& cases) {
  for (const auto& c : cases) {
    Record record{};
    c.set(record);
    const auto bytes = Serialize(record);
    // The stretch from offset up to, but not including, offset + bytes.size(): for userId[4],
    // bytes 44 and 45.
    const std::vector<std::uint8_t> stored(bytes.begin() + static_cast<long>(c.offset),
                                           bytes.begin() + static_cast<long>(c.offset + c.bytes.size()));
    EXPECT_EQ(stored, c.bytes) << c.name;
    // Reading back gives the same bytes: nothing is lost or moved.
    EXPECT_EQ(Serialize(Deserialize<Record>(bytes)), bytes) << c.name;
  }
}

TEST(Records, ConfigFieldsLandAtTheirOffsets) {
  using R = ConfigRecord;
  // Strings take a length byte plus their capacity, which gives the strides: 11 for an ID, 31 for
  // a password, 81 for the long strings. So modemInit[4] starts at 340 + 324 = 664 and ends at
  // 744, just before the recording bytes at 745.
  ExpectFieldsLand<R>({
      {"userId[0]", 0, {3, 'I', 'D', '1'}, [](R& r) { r.userId[0] = "ID1"; }},
      {"userId[4]", 44, {1, 'Z'}, [](R& r) { r.userId[4] = "Z"; }},
      {"password[1]", 55 + 31, {2, 'p', 'w'}, [](R& r) { r.password[1] = "pw"; }},
      {"modemName[0]", 210, {1, 'M'}, [](R& r) { r.modemName[0] = "M"; }},
      {"modemInit[4]", 340 + 4 * 81, {3, 'A', 'T', 'Z'}, [](R& r) { r.modemInit[4] = "ATZ"; }},
      {"recording",
       745,
       {4, 1, 9},
       [](R& r) {
         // Three single bytes in a row, 745 to 747, checked together so that two swapped fields
         // show.
         r.sigRecording = 4;
         r.globalRecording = 1;
         r.spare747 = 9;
       }},
      {"globalLogName", 748, {1, 'V'}, [](R& r) { r.globalLogName = "V"; }},
      {"toneDialing[4]", 833, {1}, [](R& r) { r.toneDialing[4] = 1; }},
      {"speedIndex",
       834,
       {0, 1, 2, 3, 8},
       [](R& r) {
         r.speedIndex = {0, 1, 2, 3, 8};
       }},
      {"logTool", 839, {1, 'L'}, [](R& r) { r.logTool = "L"; }},
      {"oslTool", 920, {1, 'O'}, [](R& r) { r.oslTool = "O"; }},
      {"glogTool", 1001, {1, 'G'}, [](R& r) { r.glogTool = "G"; }},
      {"padEditor", 1082, {1, 'E'}, [](R& r) { r.padEditor = "E"; }},
      {"externalTool[2]", 1163 + 2 * 81, {1, 'X'}, [](R& r) { r.externalTool[2] = "X"; }},
      {"internalQuickVan", 1568, {1}, [](R& r) { r.internalQuickVan = 1; }},
      {"qvReceiveOptions", 1569, {2, '-', 'r'}, [](R& r) { r.qvReceiveOptions = "-r"; }},
      {"qvSendOptions", 1650, {2, '-', 's'}, [](R& r) { r.qvSendOptions = "-s"; }},
      {"downDir", 1731, {1, 'd'}, [](R& r) { r.downDir = "d"; }},
      {"upDir", 1812, {1, 'u'}, [](R& r) { r.upDir = "u"; }},
      {"telDir", 1893, {1, 't'}, [](R& r) { r.telDir = "t"; }},
      {"logDir", 1974, {1, 'l'}, [](R& r) { r.logDir = "l"; }},
      {"wallDir", 2055, {1, 'w'}, [](R& r) { r.wallDir = "w"; }},
      {"addinPadDir", 2136, {1, 'a'}, [](R& r) { r.addinPadDir = "a"; }},
      {"minFreeKb", 2217, {0x00, 0x04}, [](R& r) { r.minFreeKb = 1024; }},
      {"deleteReceivedMail", 2219, {1}, [](R& r) { r.deleteReceivedMail = 1; }},
      {"outsideLine[4]", 2224, {5}, [](R& r) { r.outsideLine[4] = 5; }},
      {"outsideLineText[1]", 2225 + 21, {2, '9', ','}, [](R& r) { r.outsideLineText[1] = "9,"; }},
      {"switches",
       2330,
       {1, 2, 1, 1, 1, 1, 7, 1},
       [](R& r) {
         // Eight separate fields in the bytes 2330 to 2337. The 2 and the 7 stand out, but fields
         // set to 1 cannot be told from each other, so keep the order of the fields in the record
         // unchanged.
         r.hideHostText = 1;
         r.padDisposal = 2;
         r.transferOption = 1;
         r.autoMailReceive = 1;
         r.readAllUnread = 1;
         r.hostMailFormat = 1;
         r.spare2336 = 7;
         r.telfeeSpeed = 1;
       }},
      {"localLines",
       2338,
       {0x15, 0xCD},
       [](R& r) {
         // Offsets 2338 and 2339, the end of the 2340-byte record.
         r.localLines = 0x15;
         r.spare2339 = 0xCD;
       }},
  });
}

TEST(Records, HostFieldsLandAtTheirOffsets) {
  using R = HostRecord;
  // Numbers are stored low byte first, whatever their width: 10000 is 0x2710 and lands as 0x10,
  // 0x27.
  ExpectFieldsLand<R>({
      {"apName", 0, {2, 'A', 'P'}, [](R& r) { r.apName = "AP"; }},
      {"slots",
       21,
       {3, 4, 0},
       [](R& r) {
         // The third expected byte, at offset 23, belongs to neither slot. It must stay 0, so a
         // slot stored wider than one byte would show.
         r.userSlot = 3;
         r.modemSlot = 4;
       }},
      {"phone", 24, {3, '1', '2', '3'}, [](R& r) { r.phone = "123"; }},
      {"lastAccess", 40, {4, '1', '9', '9', '5'}, [](R& r) { r.lastAccess = "1995"; }},
      {"redial",
       60,
       {10, 0, 60, 0},
       [](R& r) {
         // Both are two bytes wide, so each small value is followed by a zero high byte.
         r.redialCount = 10;
         r.redialInterval = 60;
       }},
      {"callCount", 64, {0x04, 0x03, 0x02, 0x01}, [](R& r) { r.callCount = 0x01020304; }},
      {"feePer3Min", 68, {0x10, 0x27}, [](R& r) { r.feePer3Min = 10000; }},
  });
}

TEST(Records, ServiceFieldsLandAtTheirOffsetsAndRoomsAtTheirCells) {
  using R = ServiceRecord;
  // A room array has 15 rows (0 to 14) of 14 columns (1 to 14), one byte a cell, so a cell lies at
  // row * 14 + column - 1. Room [2][3] is at 28 + 2 = 30 from the array's start and [14][14] at
  // 209, the last of 210 bytes. The next array begins right there: 27 + 210 = 237.
  ExpectFieldsLand<R>({
      {"code", 0, {3, 'S', 'I', 'G'}, [](R& r) { r.code = "SIG"; }},
      {"lastVisit",
       21,
       {0x21, 0x43, 0x65, 0x87},
       [](R& r) {
         // Two words, the time first and then the date, each with its low byte first.
         r.lastVisit = {0x4321, 0x8765};
       }},
      {"kind", 25, {5}, [](R& r) { r.kind = kCug; }},
      {"forumInterval[0][1]", 27, {6}, [](R& r) { At(r.forumInterval, 0, 1) = 6; }},
      {"forumInterval[2][3]", 27 + 14 * 2 + 2, {4}, [](R& r) { At(r.forumInterval, 2, 3) = 4; }},
      {"conferenceInterval[14][14]", 237 + 209, {1}, [](R& r) { At(r.conferenceInterval, 14, 14) = 1; }},
      {"oslInterval[0][1]", 447, {2}, [](R& r) { At(r.oslInterval, 0, 1) = 2; }},
      {"libraryInterval[0][1]", 657, {3}, [](R& r) { At(r.libraryInterval, 0, 1) = 3; }},
      {"forumAction[1][1]", 867 + 14, {1}, [](R& r) { At(r.forumAction, 1, 1) = 1; }},
      {"conferenceAction[0][2]", 1077 + 1, {1}, [](R& r) { At(r.conferenceAction, 0, 2) = 1; }},
      {"oslAction[0][1]", 1287, {1}, [](R& r) { At(r.oslAction, 0, 1) = 1; }},
      {"libraryAction[14][14]", 1497 + 209, {1}, [](R& r) { At(r.libraryAction, 14, 14) = 1; }},
      {"board",
       1707,
       {5, 1},
       [](R& r) {
         r.boardInterval = 5;
         r.boardAction = 1;
       }},
      {"servicePassword", 1709, {2, 'p', 'w'}, [](R& r) { r.servicePassword = "pw"; }},
      {"reserved", 1750, {1, 'r'}, [](R& r) { r.reserved = "r"; }},
  });
}

TEST(Records, ForumPointersAndDatesLandAtTheirCells) {
  using R = ForumRecord;
  // The same cells as in the service record, but wider: a pointer takes two bytes and a last-read
  // stamp four. Room [1][2] is cell 15, so its pointer is at 30 and its stamp at 1680 + 60. The
  // four pointer arrays take 420 bytes each and the four stamp arrays 840, which brings the board
  // to 1680 + 3360 = 5040.
  ExpectFieldsLand<R>({
      {"forumPointer[1][2]", 28 + 2, {0x34, 0x12}, [](R& r) { At(r.forumPointer, 1, 2) = 0x1234; }},
      {"conferencePointer[0][1]", 420, {9, 0}, [](R& r) { At(r.conferencePointer, 0, 1) = 9; }},
      {"oslPointer[14][14]", 840 + 418, {1, 0}, [](R& r) { At(r.oslPointer, 14, 14) = 1; }},
      {"libraryPointer[0][1]", 1260, {2, 0}, [](R& r) { At(r.libraryPointer, 0, 1) = 2; }},
      {"forumLastRead[1][2]",
       1680 + 56 + 4,
       {1, 0, 2, 0},
       [](R& r) {
         At(r.forumLastRead, 1, 2) = {1, 2};
       }},
      {"conferenceLastRead[0][1]",
       2520,
       {3, 0, 4, 0},
       [](R& r) {
         At(r.conferenceLastRead, 0, 1) = {3, 4};
       }},
      {"oslLastRead[14][14]",
       3360 + 836,
       {5, 0, 6, 0},
       [](R& r) {
         At(r.oslLastRead, 14, 14) = {5, 6};
       }},
      {"libraryLastRead[0][1]",
       4200,
       {7, 0, 8, 0},
       [](R& r) {
         At(r.libraryLastRead, 0, 1) = {7, 8};
       }},
      {"board",
       5040,
       {1, 2, 3, 4, 5, 6},
       [](R& r) {
         // Pointer, time and date as three words; the digits are chosen so that the stored bytes
         // simply count from 1 to 6.
         r.boardPointer = 0x0201;
         r.boardLastRead = {0x0403, 0x0605};
       }},
  });
}

TEST(Records, AptPositionsFollowTheName) {
  using R = AptRecord;
  // Positions are numbered from 1 but indexed from 0, hence the - 1: position 1 is the byte at 21,
  // position 100 the one at 120.
  ExpectFieldsLand<R>({
      {"name", 0, {1, 'P'}, [](R& r) { r.name = "P"; }},
      {"position[1]", 21, {1}, [](R& r) { r.position[kPadSlot - 1] = 1; }},
      {"position[100]", 120, {7}, [](R& r) { r.position[kPatternSlots - 1] = 7; }},
  });
}

TEST(Records, RoomOutsideTheRangesStopsWithAReportNamingTheFieldAndIndex) {
  ServiceRecord r;
  const auto exitCode = testing::ExitedWithCode(kInternalError);
  // Column 0 is refused although row 0 is valid, because columns start at 1. Without the check the
  // cell formula would give -1, a byte before the array.
  EXPECT_EXIT(At(r.forumInterval, 0, 0, "forumInterval"), exitCode,
              R"(Internal error: forumInterval\[0\]\[0\])");
  EXPECT_EXIT(At(r.forumInterval, 15, 1, "forumInterval"), exitCode,
              R"(forumInterval\[15\]\[1\] is outside)");
  // With no name passed, the report falls back to "room array". Column 15 must be caught by
  // itself, since 0 * 14 + 14 would still be inside the array, as room [1][1].
  EXPECT_EXIT(At(r.forumInterval, 0, 15), exitCode, R"(room array\[0\]\[15\])");
}

TEST(Records, StoredLengthAboveCapacityIsReadAsCapacity) {
  RecordBytes<HostRecord> bytes{};
  // A damaged length byte. Believed as it stands, 255 would run far past the phone's 15
  // characters, which end at offset 39.
  bytes[24] = 0xFF;  // phone: capacity 15
  for (int i = 0; i < 15; ++i) bytes[25 + i] = static_cast<std::uint8_t>('0' + i % 10);
  bytes[40] = 7;  // the next field must not be read as part of the phone
  EXPECT_EQ(Deserialize<HostRecord>(bytes).phone.View(), "012345678901234");
}

TEST(Records, DosDateTimePacksAsTimeWordThenDateWord) {
  // The seconds are even on purpose: DOS time counts them in twos, so 58 is stored as 29 and comes
  // back whole, while 59 would come back as 58. Years count from 1980, so 1995 is stored as 15.
  const DosDateTime d = PackDosDateTime(1995, 12, 31, 23, 59, 58);
  EXPECT_EQ(d.time, 23 * 2048 + 59 * 32 + 29);
  EXPECT_EQ(d.date, 15 * 512 + 12 * 32 + 31);
  EXPECT_EQ(DosYear(d), 1995);
  EXPECT_EQ(DosMonth(d), 12);
  EXPECT_EQ(DosDay(d), 31);
  EXPECT_EQ(DosHour(d), 23);
  EXPECT_EQ(DosMinute(d), 59);
  EXPECT_EQ(DosSecond(d), 58);
}

// The defaults of a new file, byte for byte where the layout fixes them.
TEST(Records, DefaultRecordsAreBlankFilledWithTheirValues) {
  const auto config = Serialize(DefaultConfigRecord("/home/u/"));
  const std::string modemName = Sjis("モデム名");
  EXPECT_EQ(config[0], 0);
  EXPECT_EQ(config[1], ' ');  // unused bytes of an empty ID are blanks
  EXPECT_EQ(config[210], modemName.size());
  // Four double-byte characters make 8 bytes of Shift_JIS, so the name fills 211 to 218 and the
  // padding starts at 219.
  EXPECT_EQ(std::string(config.begin() + 211, config.begin() + 211 + 8), modemName);
  EXPECT_EQ(config[211 + 8], ' ');
  EXPECT_EQ(std::string(config.begin() + 341, config.begin() + 344), "ATZ");
  EXPECT_EQ(config[745], 0);
  EXPECT_EQ(config[746], 1);
  EXPECT_EQ(std::string(config.begin() + 749, config.begin() + 760), "VAN$M$D.LOG");
  for (int k = 0; k < 5; ++k) {
    // Tone dialling on in each of the five slots, and speed index 4 in the line below.
    EXPECT_EQ(config[829 + k], 1);
    EXPECT_EQ(config[834 + k], 4);
  }
  // The receive options end in the directory given to DefaultConfigRecord, so they are 15 + 8 = 23
  // bytes long here.
  const std::string qv = "-r -b9600 -g -f/home/u/";
  EXPECT_EQ(config[1569], qv.size());
  EXPECT_EQ(std::string(config.begin() + 1570, config.begin() + 1570 + static_cast<long>(qv.size())), qv);
  // The six directory fields, 81 bytes apart, start out as the same path. The byte at dir + 80 is
  // the last of its field, so the blanks must reach to the very end.
  for (std::size_t dir : {1731u, 1812u, 1893u, 1974u, 2055u, 2136u}) {
    EXPECT_EQ(config[dir], 8);
    EXPECT_EQ(std::string(config.begin() + dir + 1, config.begin() + dir + 9), "/home/u/");
    EXPECT_EQ(config[dir + 80], ' ');
  }
  // The shift binds tighter than the |, so this joins low and high byte: 0x00 | 0x04 << 8 is 1024.
  EXPECT_EQ(config[2217] | config[2218] << 8, 1024);
  EXPECT_EQ(config[2219], 1);
  // By the offsets above, transferOption and autoMailReceive start switched on and readAllUnread
  // off.
  EXPECT_EQ(config[2332], 1);
  EXPECT_EQ(config[2333], 1);
  EXPECT_EQ(config[2334], 0);

  const auto host = Serialize(DefaultHostRecord());
  const std::string unused = Sjis("登録されていません");
  EXPECT_EQ(std::string(host.begin() + 1, host.begin() + 1 + 18), unused);
  // Offset 20 is the last byte of the 21-byte name field: one length byte, 18 of text, then
  // blanks.
  EXPECT_EQ(host[19 + 1], ' ');
  EXPECT_EQ(std::string(host.begin() + 41, host.begin() + 60), "0000/00/00 00:00:00");
  // Redial count 10, interval 60 and fee 10. Only the low bytes are looked at.
  EXPECT_EQ(host[60], 10);
  EXPECT_EQ(host[62], 60);
  EXPECT_EQ(host[68], 10);

  const auto service = Serialize(DefaultServiceRecord());
  EXPECT_EQ(std::string(service.begin() + 1, service.begin() + 19), unused);
  // From the last visit through the rooms to the board, a new service holds nothing but zeros.
  // ASSERT stops at the first wrong byte instead of reporting up to 1688 of them.
  for (std::size_t i = 21; i < 1709; ++i) ASSERT_EQ(service[i], 0) << i;
  EXPECT_EQ(service[1709], 0);
  EXPECT_EQ(service[1710], ' ');

  const auto apt = Serialize(DefaultAptRecord());
  EXPECT_EQ(std::string(apt.begin() + 1, apt.begin() + 19), unused);
  // The hundred positions, offsets 21 to 120, start at 0.
  for (std::size_t i = 21; i < 121; ++i) ASSERT_EQ(apt[i], 0) << i;
}

}  // namespace
}  // namespace rumo
