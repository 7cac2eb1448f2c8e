#include "platform/utilities/sjis_chars.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/utilities/machine_type.h"

namespace rumo {
namespace {

// The C library's answer for one Shift-JIS pair: the two bytes behind ESC $ B
// when iconv writes it as a JIS X 0208 character, nothing otherwise.
class IconvJis {
 public:
  IconvJis() : cd_(iconv_open("ISO-2022-JP", "SHIFT_JIS")) {}
  ~IconvJis() {
    if (Ok()) iconv_close(cd_);
  }
  IconvJis(const IconvJis&) = delete;
  IconvJis& operator=(const IconvJis&) = delete;

  // iconv_open's failure value is (iconv_t)-1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  [[nodiscard]] bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::uint16_t> Convert(std::uint8_t first, std::uint8_t second) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::array<char, 2> in = {static_cast<char>(first), static_cast<char>(second)};
    std::array<char, 16> out{};
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
      return std::nullopt;
    }
    const std::string text(out.data(), static_cast<std::size_t>(outPtr - out.data()));
    if (text.size() != 5 || text.compare(0, 3, "\x1b$B") != 0) return std::nullopt;
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(text[3]) << 8 |
                                      static_cast<std::uint8_t>(text[4]));
  }

 private:
  iconv_t cd_;
};

TEST(SjisChars, LeadBytesAreExactlyTheTwoRanges) {
  for (int c = 0; c <= 255; ++c) {
    const bool expected = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    EXPECT_EQ(IsSjisLead(static_cast<std::uint8_t>(c)), expected) << c;
  }
  EXPECT_TRUE(IsSjisLead(static_cast<std::uint8_t>("番"[0])));  // a char argument works too
}

TEST(SjisChars, SjisToJisAgreesWithIconvOverTheWholeDoubleByteRange) {
  IconvJis oracle;
  ASSERT_TRUE(oracle.Ok()) << "iconv has no SHIFT_JIS to ISO-2022-JP conversion";
  int compared = 0;
  for (int first = 0x81; first <= 0xFC; ++first) {
    if (!IsSjisLead(static_cast<std::uint8_t>(first))) continue;
    for (int second = 0x40; second <= 0xFC; ++second) {
      if (second == 0x7F) continue;
      const auto f = static_cast<std::uint8_t>(first);
      const auto s = static_cast<std::uint8_t>(second);
      const std::optional<std::uint16_t> jis = oracle.Convert(f, s);
      if (!jis) continue;
      ++compared;
      EXPECT_EQ(SjisToJis(f, s), *jis) << std::hex << first << ' ' << second;
    }
  }
  // JIS X 0208 has 6879 characters; glibc gives all of them as ESC $ B pairs,
  // the bound leaves room for a C library that writes a few as ASCII.
  EXPECT_GE(compared, 6850);
  RecordProperty("compared", compared);
}

TEST(SjisChars, SjisToJisKnownCodes) {
  EXPECT_EQ(SjisToJis(0x81, 0x40), 0x2121);  // the ideographic space
  EXPECT_EQ(SjisToJis(0x82, 0xA0), 0x2422);  // あ
  EXPECT_EQ(SjisToJis(0x94, 0xD4), 0x4856);  // 番
  EXPECT_EQ(SjisToJis(0xEA, 0xA4), 0x7426);  // the last JIS X 0208 character
}

TEST(SjisChars, DigitsAndBits) {
  for (int c = 0; c <= 255; ++c) EXPECT_EQ(IsDigit(static_cast<std::uint8_t>(c)), c >= '0' && c <= '9') << c;
  EXPECT_TRUE(BitsSet(0b1011, 0b0011));
  EXPECT_FALSE(BitsSet(0b1001, 0b0011));
  EXPECT_TRUE(BitsSet(0, 0));
  EXPECT_TRUE(BitsSet(0xFFFFFFFFu, 0x80000001u));
}

TEST(MachineType, ClockTypeIsThePlatformSetting) {
  EXPECT_EQ(ClockType(MachineSettings{}), 5);
  EXPECT_EQ(ClockType(MachineSettings{.clockType = 8}), 8);
}

}  // namespace
}  // namespace rumo
