/*
 * Checks how the address list file is turned into entries of an ID and a name. Each test writes in
 * a temporary directory of its own, so none sees another's file. The cases cover the limit on
 * entries, odd or damaged lines, and a file that is not there. Expected names are compared as
 * bytes, which matters where a two-byte character meets the end of the field.
 */
#include "mail/address_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/utilities/sjis_text.h"
#include "temp_dir.h"

namespace rumo {
namespace {

// The temporary stream is closed at the end of its statement, so the text is on disk before it is
// read. Binary mode keeps the line ends exactly as given.
std::optional<AddressList> ReadText(const test::TempDir& dir, std::string_view text) {
  std::ofstream(dir.File("RUMO.USR"), std::ios::binary) << text;
  return ReadAddressList(AddressListPath(dir.Dir()));
}

TEST(AddressList, SixtyLinesOfferTheFirstFortyNine) {
  test::TempDir dir;
  std::string text;
  // Each ID is exactly eight bytes, USER1001 to USER1060, so the name follows with no gap. Entry
  // 49 is therefore USER1049.
  for (int n = 1; n <= 60; ++n)
    text += "USER" + std::to_string(1000 + n) + "name " + std::to_string(n) + "\r\n";
  const auto list = ReadText(dir, text);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->entries.size(), kAddressListLines);
  EXPECT_EQ(list->entries.front().id.View(), "USER1001");
  EXPECT_EQ(list->entries.front().name.View(), "name 1");
  EXPECT_EQ(list->entries.back().id.View(), "USER1049");
}

TEST(AddressList, LinesAsTheyCome) {
  test::TempDir dir;
  const std::string kanji = Sjis("漢");  // two bytes
  // The name field ends after 78 bytes: with one byte before 39 kanji, the
  // last kanji's second byte falls outside and the whole kanji goes.
  const std::string longName = [&] {
    // One byte and 45 kanji make 91 bytes. 38 kanji end at byte 77; the 39th would need bytes 78
    // and 79, so 77 bytes remain.
    std::string s = "x";
    for (int n = 0; n < 45; ++n) s += kanji;
    return s;
  }();
  const auto list = ReadText(dir,
                             "AB  CD  short\r\n"  // blanks in the ID stand
                             "\r\n"               // nothing: passed over
                             "        blank ID\r\n"
                             "ONLYID\n"
                             "TAB\tID  x\r\n"
                             "DUP00001a\r\n"
                             "DUP00001b\r\n"
                             "NAMECTRL\x1b[2Jz\r\n"
                             "LONGNAME" +
                                 longName + "\r\n");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->badLines, 3);
  // Of nine lines, the empty one, the one with a blank ID and the one with a tab in its ID yield
  // no entry.
  ASSERT_EQ(list->entries.size(), 6U);
  EXPECT_EQ(list->entries[0].id.View(), "AB  CD  ");
  EXPECT_EQ(list->entries[0].name.View(), "short");
  EXPECT_EQ(list->entries[1].id.View(), "ONLYID");
  EXPECT_EQ(list->entries[1].name.View(), "");
  // A repeated ID is no error: both lines stay, in file order.
  EXPECT_EQ(list->entries[2].name.View(), "a");
  EXPECT_EQ(list->entries[3].name.View(), "b");
  // The escape byte becomes a space, and the printable rest of the sequence stands.
  EXPECT_EQ(list->entries[4].name.View(), " [2Jz");
  EXPECT_EQ(list->entries[5].name.View().size(), 77U);
  EXPECT_EQ(list->entries[5].name.View(), longName.substr(0, 77));
}

TEST(AddressList, AMissingFileIsNoList) {
  test::TempDir dir;
  // The result is an empty optional, distinct from a list without entries.
  EXPECT_FALSE(ReadAddressList(AddressListPath(dir.Dir())));
  EXPECT_EQ(AddressListPath("/home/u/rumo"), "/home/u/rumo/RUMO.USR");
}

}  // namespace
}  // namespace rumo
