/*
 * Checks the splitting of a text at its commas into a fixed list of 21 entries, numbered from 1.
 * The list is reused between calls, so each split must also clear what the previous one left.
 */
#include "platform/utilities/comma_list.h"

#include <gtest/gtest.h>

#include <string>

namespace rumo {
namespace {

TEST(CommaList, SplitsAtEveryComma) {
  CommaList list;
  // Two commas make three fields, the outer ones empty.
  EXPECT_EQ(SplitCommas(list, ",a,"), 3);
  EXPECT_EQ(list.At(1).View(), "");
  EXPECT_EQ(list.At(2).View(), "a");
  EXPECT_EQ(list.At(3).View(), "");

  EXPECT_EQ(SplitCommas(list, " x , y"), 2);
  EXPECT_EQ(list.At(1).View(), " x ");  // blanks stay
  EXPECT_EQ(list.At(2).View(), " y");
  EXPECT_EQ(list.At(3).View(), "");  // cleared

  EXPECT_EQ(SplitCommas(list, "one"), 1);
  EXPECT_EQ(list.At(1).View(), "one");
  EXPECT_EQ(list.At(2).View(), "");

  EXPECT_EQ(SplitCommas(list, ","), 2);
  EXPECT_EQ(SplitCommas(list, ",,,,"), 5);
}

TEST(CommaList, EmptyTextClearsEverything) {
  CommaList list;
  SplitCommas(list, "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u");
  // An empty text has no fields at all, whereas a single comma gives two. The 21 letters before it
  // filled every entry, so a leftover would show.
  EXPECT_EQ(SplitCommas(list, ""), 0);
  for (const auto& entry : list.entries) EXPECT_TRUE(entry.Empty());
}

TEST(CommaList, EntriesKeepTheirFirstFortyBytes) {
  CommaList list;
  const std::string longField(100, 'x');
  // The 60 bytes beyond the limit are dropped and do not spill into the next entry; exactly 40
  // bytes fit whole.
  EXPECT_EQ(SplitCommas(list, longField + "," + std::string(40, 'y') + ",z"), 3);
  EXPECT_EQ(list.At(1).View(), std::string(40, 'x'));
  EXPECT_EQ(list.At(2).View(), std::string(40, 'y'));
  EXPECT_EQ(list.At(3).View(), "z");
}

TEST(CommaList, TwentyOneFieldsFillTheList) {
  CommaList list;
  std::string text;
  for (int i = 1; i <= 21; ++i) {
    if (i > 1) text += ',';
    text += std::to_string(i);
  }
  EXPECT_EQ(SplitCommas(list, text), 21);
  for (int i = 1; i <= 21; ++i) EXPECT_EQ(list.At(i).View(), std::to_string(i));
}

TEST(CommaList, MoreThanTwentyOneFieldsAreDroppedAndTheCountCapped) {
  CommaList list;
  std::string text;
  // The trailing comma makes 501 fields, of which the first 21 are kept.
  for (int i = 1; i <= 500; ++i) text += std::to_string(i) + ",";
  EXPECT_EQ(SplitCommas(list, text), CommaList::kEntries);
  EXPECT_EQ(list.At(21).View(), "21");
  EXPECT_EQ(SplitCommas(list, std::string(10000, ',')), CommaList::kEntries);
  for (const auto& entry : list.entries) EXPECT_TRUE(entry.Empty());
}

TEST(CommaList, EntriesOutsideOneToTwentyOneReadEmpty) {
  CommaList list;
  SplitCommas(list, "a,b");
  // Numbers outside the list read as empty instead of reaching past the array.
  EXPECT_EQ(list.At(0).View(), "");
  EXPECT_EQ(list.At(22).View(), "");
  EXPECT_EQ(list.At(-1).View(), "");
  EXPECT_EQ(list.At(1).View(), "a");
}

}  // namespace
}  // namespace rumo
