/*
 * Checks that a scrambled password comes back unchanged and that its stored form does not contain
 * the plain text. Each test gets a key from ScrambleKeyFromSetting and uses the same key in both
 * directions. A null setting gives the built-in key, and a setting that is too short gives none.
 */
#include "line/password_scramble.h"

#include <gtest/gtest.h>

namespace rumo {
namespace {

TEST(PasswordScramble, RoundTripsUpToFifteenCharactersAndNeverStoresThePlainText) {
  const ScrambleKey key = *ScrambleKeyFromSetting(nullptr);
  for (std::string_view plain : {"a", "secret", "PASSWORD1234567", "\x81\x40\xff"}) {
    const auto stored = ScramblePassword(key, plain);
    // Each byte is stored as two characters, so the limit of 15 bytes fills the 30 of the stored
    // string.
    EXPECT_EQ(stored.Length(), 2 * plain.size());
    EXPECT_EQ(stored.View().find(plain), std::string_view::npos) << plain;
    EXPECT_EQ(UnscramblePassword(key, stored).View(), plain);
  }
}

TEST(PasswordScramble, LongerPasswordsKeepTheirFirstFifteen) {
  const ScrambleKey key = *ScrambleKeyFromSetting(nullptr);
  const auto stored = ScramblePassword(key, "12345678901234567890");
  EXPECT_EQ(stored.Length(), 30u);
  EXPECT_EQ(UnscramblePassword(key, stored).View(), "123456789012345");
}

TEST(PasswordScramble, EmptyPasswordIsStoredEmpty) {
  const ScrambleKey key = *ScrambleKeyFromSetting(nullptr);
  EXPECT_TRUE(ScramblePassword(key, "").Empty());
  EXPECT_TRUE(UnscramblePassword(key, ShortString<30>()).Empty());
}

TEST(PasswordScramble, TheKeySettingReplacesTheBuiltInKey) {
  // The setting has 30 characters, 26 letters and 4 digits; the nine of the last check are
  // refused.
  const auto own = ScrambleKeyFromSetting("abcdefghijklmnopqrstuvwxyz0123");
  ASSERT_TRUE(own.has_value());
  const auto builtIn = *ScrambleKeyFromSetting(nullptr);
  EXPECT_NE(ScramblePassword(*own, "pw"), ScramblePassword(builtIn, "pw"));
  EXPECT_EQ(UnscramblePassword(*own, ScramblePassword(*own, "pw")).View(), "pw");
  EXPECT_FALSE(ScrambleKeyFromSetting("too short").has_value());
}

}  // namespace
}  // namespace rumo
