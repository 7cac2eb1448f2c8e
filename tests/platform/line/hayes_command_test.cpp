// The built-in modem's AT commands: the command-line reader, the commands'
// effects, and the result lines in each form.
#include "platform/line/hayes_command.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace rumo {
namespace {

// Feeds text to a reader; the command lines it completed.
std::vector<HayesCommandLine> ReadLines(HayesCommandReader& reader, std::string_view text,
                                        const HayesSettings& settings = DefaultHayesSettings()) {
  std::vector<HayesCommandLine> lines;
  for (const char c : text) {
    // Feed returns a line at the byte that completes it. An unfinished line stays in the reader,
    // so a later call with the same reader carries on from there.
    if (auto line = reader.Feed(static_cast<std::uint8_t>(c), settings)) lines.push_back(*line);
  }
  return lines;
}

TEST(HayesCommandReader, CollectsLinesAfterAtInEitherCase) {
  struct Case {
    const char* typed;
    const char* commands;
  };
  // The commands come out without the AT and the CR, in the case they were typed; folding the case
  // is left to ExecuteCommandLine.
  const auto cases = std::to_array<Case>({
      {"AT\r", ""},
      {"ATZ\r", "Z"},
      {"at&f\r", "&f"},
      {"aTe1\r", "e1"},
      {"xyz\r\nATV1\r", "V1"},   // noise before AT is not a command
      {"AATX4\r", "X4"},         // a repeated A still starts the line
      {"ATE0Q\b1\r", "E01"},     // BS takes back the Q
      {"ATD\x01T12\r", "DT12"},  // control bytes are not kept
  });
  for (const Case& c : cases) {
    // A new reader for each case, because a reader remembers its last line and anything half
    // typed.
    HayesCommandReader reader;
    const auto lines = ReadLines(reader, c.typed);
    ASSERT_EQ(lines.size(), 1u) << c.typed;
    EXPECT_EQ(lines[0].commands, c.commands) << c.typed;
    EXPECT_FALSE(lines[0].tooLong);
  }
}

TEST(HayesCommandReader, ASlashRepeatsTheLastLineWithoutCr) {
  HayesCommandReader reader;
  // The slash itself completes the second line. The reader hands out the stored commands again, so
  // the caller sees an ordinary line.
  const auto lines = ReadLines(reader, "ATDT123\rA/");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].commands, "DT123");
}

TEST(HayesCommandReader, OverlongLineIsCutAndMarked) {
  HayesCommandReader reader;
  // The excess letters are dropped, but the line still ends at its CR and is delivered with
  // tooLong set, so the caller can tell it from a complete one.
  const auto lines = ReadLines(reader, "AT" + std::string(400, 'E') + "\r");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].tooLong);
  EXPECT_EQ(lines[0].commands.size(), kCommandLineLimit);
}

TEST(HayesCommandReader, ResetForgetsAHalfTypedLine) {
  HayesCommandReader reader;
  ReadLines(reader, "ATDT12");
  reader.Reset();
  // After the reset "34" has no AT before it and is noise. Without the reset the first line would
  // be DT1234 and two lines would come out.
  const auto lines = ReadLines(reader, "34\rATH\r");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].commands, "H");
}

TEST(ExecuteCommandLine, CommandsChangeSettingsInOrder) {
  struct Case {
    const char* commands;
    HayesResult result;
    bool echo;
    bool verbose;
    bool quiet;
    int resultSet;
  };
  // The columns after the result are the settings left behind, starting from the defaults. A line
  // is carried out from left to right and stops at an error without undoing what came before: E0J
  // fails at J, yet echo stays off.
  const auto cases = std::to_array<Case>({
      {"", HayesResult::kOk, true, true, false, 4},
      {"E0", HayesResult::kOk, false, true, false, 4},
      {"E", HayesResult::kOk, false, true, false, 4},  // no digit reads as 0
      {"E1V0X3", HayesResult::kOk, true, false, false, 3},
      {"e0 v0 q1", HayesResult::kOk, false, false, true, 4},
      {"E0Z", HayesResult::kOk, true, true, false, 4},                // Z: defaults again
      {"V0&F", HayesResult::kOk, true, true, false, 4},               // &F too
      {"&C1&D2\\N3%C1M1L2", HayesResult::kOk, true, true, false, 4},  // accepted, no effect
      {"X5", HayesResult::kError, true, true, false, 4},
      {"E2", HayesResult::kError, true, true, false, 4},
      {"E0J", HayesResult::kError, false, true, false, 4},  // E0 took effect before the J
      {"&", HayesResult::kError, true, true, false, 4},
      {"&1", HayesResult::kError, true, true, false, 4},
  });
  for (const Case& c : cases) {
    // Fresh defaults for each case, or an E0 or Q1 would carry over into the expectations of the
    // next.
    HayesSettings settings = DefaultHayesSettings();
    const HayesReply reply = ExecuteCommandLine(settings, c.commands);
    EXPECT_EQ(reply.result, c.result) << c.commands;
    EXPECT_EQ(settings.echo, c.echo) << c.commands;
    EXPECT_EQ(settings.verbose, c.verbose) << c.commands;
    EXPECT_EQ(settings.quiet, c.quiet) << c.commands;
    EXPECT_EQ(settings.resultSet, c.resultSet) << c.commands;
    EXPECT_FALSE(reply.dialString) << c.commands;
  }
}

TEST(ExecuteCommandLine, RegistersAreSetAndShown) {
  HayesSettings settings = DefaultHayesSettings();
  // A query in the middle of a line does not end it: S95 after it is still set. S7? adds an
  // information line with the value as three digits, so 30 reads "030".
  HayesReply reply = ExecuteCommandLine(settings, "S7=30S0=1S7?S95=44");
  EXPECT_EQ(reply.result, HayesResult::kOk);
  EXPECT_EQ(settings.registers[kRegCarrierWait], 30);
  EXPECT_EQ(settings.registers[0], 1);
  EXPECT_EQ(settings.registers[95], 44);
  EXPECT_EQ(reply.infoLines, std::vector<std::string>{"030"});

  // In turn: a register number above 255, a value above 255, a register with neither = nor ?, and
  // one followed by some other letter. The carrier wait keeps its default of 50 in each case.
  for (const char* bad : {"S256=1", "S7=256", "S7", "S7x"}) {
    HayesSettings s = DefaultHayesSettings();
    EXPECT_EQ(ExecuteCommandLine(s, bad).result, HayesResult::kError) << bad;
    EXPECT_EQ(s.registers[kRegCarrierWait], 50) << bad;
  }
}

TEST(ExecuteCommandLine, DialTakesTheRestOfTheLine) {
  HayesSettings settings = DefaultHayesSettings();
  // Everything after D belongs to the dial string, blanks and letters included. The E0 at the end
  // is therefore never carried out, and echo stays on.
  const HayesReply reply = ExecuteCommandLine(settings, "E1V1DT0W,host:23 E0");
  // Asserted because the next line dereferences the optional.
  ASSERT_TRUE(reply.dialString);
  EXPECT_EQ(*reply.dialString, "T0W,host:23 E0");
  EXPECT_TRUE(settings.echo);
}

TEST(ExecuteCommandLine, IdentityIsOneInformationLine) {
  HayesSettings settings = DefaultHayesSettings();
  const HayesReply reply = ExecuteCommandLine(settings, "I0");
  EXPECT_EQ(reply.result, HayesResult::kOk);
  // Only the number of lines and that there is some text are fixed; the wording of the identity
  // may change freely.
  ASSERT_EQ(reply.infoLines.size(), 1u);
  EXPECT_FALSE(reply.infoLines[0].empty());
}

TEST(HayesResultText, EachFormOfTheResults) {
  struct Case {
    const char* commands;  // applied to the defaults first
    HayesResult result;
    std::uint32_t speed;
    const char* text;
  };
  // With V0 a result is a number and a CR, and CONNECT has separate numbers by speed: 10 at 2400,
  // 1 at 19200. S3 and S4 hold the characters used as CR and LF, so S3=10S4=13 swaps them and
  // turns CR LF OK CR LF into LF CR OK LF CR.
  const auto cases = std::to_array<Case>({
      {"", HayesResult::kOk, 2400, "\r\nOK\r\n"},
      {"", HayesResult::kConnect, 2400, "\r\nCONNECT 2400\r\n"},
      {"", HayesResult::kConnect, 15600, "\r\nCONNECT 15600\r\n"},
      {"", HayesResult::kBusy, 2400, "\r\nBUSY\r\n"},
      {"", HayesResult::kNoCarrier, 2400, "\r\nNO CARRIER\r\n"},
      {"X0", HayesResult::kConnect, 2400, "\r\nCONNECT\r\n"},
      {"X0", HayesResult::kBusy, 2400, "\r\nNO CARRIER\r\n"},  // X0..X2 have no BUSY
      {"X2", HayesResult::kBusy, 2400, "\r\nNO CARRIER\r\n"},
      {"X3", HayesResult::kBusy, 2400, "\r\nBUSY\r\n"},
      {"V0", HayesResult::kOk, 2400, "0\r"},
      {"V0", HayesResult::kConnect, 2400, "10\r"},
      {"V0", HayesResult::kConnect, 19200, "1\r"},
      {"V0", HayesResult::kBusy, 2400, "7\r"},
      {"V0", HayesResult::kError, 2400, "4\r"},
      {"Q1", HayesResult::kOk, 2400, ""},
      {"S3=10S4=13", HayesResult::kOk, 2400, "\n\rOK\n\r"},
  });
  for (const Case& c : cases) {
    HayesSettings settings = DefaultHayesSettings();
    // The settings are made through the commands themselves. A command that failed would leave the
    // defaults in place and make the text below a test of the wrong form, hence the assert.
    ASSERT_EQ(ExecuteCommandLine(settings, c.commands).result, HayesResult::kOk) << c.commands;
    EXPECT_EQ(HayesResultText(settings, c.result, c.speed), c.text) << c.commands << " " << c.speed;
  }
}

// Arbitrary bytes from the DTE never make the reader keep more than the
// limit, and whatever line comes out executes without harm.
TEST(HayesCommandReader, ArbitraryBytesStayBounded) {
  // A fixed seed, so a failure comes back with the same bytes on the next run.
  std::mt19937 random(1996);
  std::uniform_int_distribution<int> byte(0, 255);
  // Reader and settings live through the whole loop, so each line meets whatever state the earlier
  // bytes left, including registers and modes changed by lines already executed.
  HayesCommandReader reader;
  HayesSettings settings = DefaultHayesSettings();
  // Every third byte is any value from 0 to 255. The other two are drawn from the 23 characters of
  // the literal, CR among them; the remainder by 23 never reaches its closing zero byte.
  for (int i = 0; i < 200000; ++i) {
    // Mostly command letters, so that lines do form.
    const int b = i % 3 == 0 ? byte(random) : "ATEVQXSZ=?0123456789&D\r"[byte(random) % 23];
    if (auto line = reader.Feed(static_cast<std::uint8_t>(b), settings)) {
      ASSERT_LE(line->commands.size(), kCommandLineLimit);
      // The result is ignored, as most such lines may well be errors. The point is that the call
      // returns, whatever the line holds.
      ExecuteCommandLine(settings, line->commands);
    }
  }
}

}  // namespace
}  // namespace rumo
