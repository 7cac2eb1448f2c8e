/*
 * Pins down a string of fixed capacity whose stored form is a length byte followed by the whole
 * capacity: longer text is cut, and the bytes behind the length outlive assignment, Store and
 * Load.
 */
#include "platform/utilities/short_string.h"

#include <gtest/gtest.h>

#include <array>

namespace rumo {
namespace {

TEST(ShortString, AssignmentAndAppendCutAtCapacity) {
  ShortString<5> s("abcdefg");
  EXPECT_EQ(s.View(), "abcde");
  s.Assign("ab");
  s.Append("cdefg");
  EXPECT_EQ(s.View(), "abcde");
  s.Append('x');
  EXPECT_EQ(s.Length(), 5u);
  ShortString<3> narrow(s);
  EXPECT_EQ(narrow.View(), "abc");
}

TEST(ShortString, ComparesAsUnsignedBytes) {
  EXPECT_LT(ShortString<4>("a"), ShortString<4>("ab"));
  EXPECT_LT(ShortString<4>("\x7f"), ShortString<4>("\x81"));  // a lead byte sorts high
  EXPECT_EQ(ShortString<4>("ab"), ShortString<4>("abc").View().substr(0, 2));
}

TEST(ShortString, StoredFormKeepsBytesBehindTheLength) {
  ShortString<4> s;
  // Gives the whole capacity a known value, so that the two bytes behind "ab" can be compared
  // below.
  s.FillBlanks();
  s.Assign("ab");
  std::array<std::uint8_t, 5> out{};
  s.Store(out);
  EXPECT_EQ(out, (std::array<std::uint8_t, 5>{2, 'a', 'b', ' ', ' '}));
  const auto back = ShortString<4>::Load(out);
  std::array<std::uint8_t, 5> again{};
  back.Store(again);
  EXPECT_EQ(again, out);
}

TEST(ShortString, AssigningTextLeavesTheSameBytesWhicheverWayItIsWritten) {
  const ShortString<8> loaded("ABCDEFGH");
  ShortString<8> byOperator = loaded;
  ShortString<8> byAssign = loaded;
  ShortString<8> byOtherCapacity = loaded;
  byOperator = "xy";
  byAssign.Assign("xy");
  byOtherCapacity = ShortString<20>("xy");
  std::array<std::uint8_t, 9> a{}, b{}, c{};
  byOperator.Store(a);
  byAssign.Store(b);
  byOtherCapacity.Store(c);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
  // a[0] is the length 2, a[1] and a[2] are "xy", so a[3] is the third byte of the old text.
  EXPECT_EQ(a[3], 'C') << "the bytes behind the length stay, as in a stored record";
}

TEST(ShortString, StoredLengthAboveCapacityReadsAsCapacity) {
  // Taken at its word, the length 200 would make View run far past the three bytes there are.
  const std::array<std::uint8_t, 4> in{200, 'x', 'y', 'z'};
  const auto s = ShortString<3>::Load(in);
  EXPECT_EQ(s.View(), "xyz");
}

}  // namespace
}  // namespace rumo
