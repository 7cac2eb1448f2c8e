/*
 * Plays scripted calls against a session with a FaultPlan and checks where the line drops, falls
 * silent, splits its prompts or slows down. The plan goes into SessionCaller's constructor, so a
 * test fills it in first; it then sends the caller's lines in the order the dialogue asks for
 * them. What the caller received shows how far the host got, and the transcript's last entries
 * name the fault. Time is the caller's own clock, so due times can be compared exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "host/scripted_caller.h"
#include "host/session.h"
#include "host/test_host_data.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

using ::testing::EndsWith;
using testing::SessionCaller;
using testing::TestHostData;

constexpr Micros kMilli = kMicrosPerMilli;

// The program's whole call, one line at a time, reading all that comes
// after each; returns what the host sent.
std::string RunCall(SessionCaller& caller, std::initializer_list<const char*> lines) {
  std::string received;
  // The whole script is sent even when the line drops midway. Lines after the drop add nothing to
  // the result, so one script can serve all the drop points.
  for (const char* line : lines) {
    caller.Send(line);
    caller.ReadToEnd();
    received += caller.TakeRest();
  }
  return received;
}

// Prompts are entries without a line end and do not count, but echoes do: with a limit of 1, the
// echo of PCVAN is the one line.
int HostLines(const Transcript& transcript) {
  return static_cast<int>(
      std::count_if(transcript.Entries().begin(), transcript.Entries().end(),
                    [](const TranscriptEntry& e) { return e.party == Party::kHost && e.lineEnd; }));
}

struct PointCase {
  const char* point;
  const char* password;
  const char* tail;  // the last bytes the caller gets before the line drops
};

TEST(SessionFaults, DropAtEachNamedPoint) {
  // Each tail ends just before the named point's own text: at user_id the banner's closing blank
  // line has gone out, but not the prompt. Only the refusal case needs a bad password to be
  // reached.
  const auto cases = std::to_array<PointCase>({
      {"banner", "pw2", "PCVAN\r\n"},
      {"user_id", "pw2", "入力して下さい。\r\n\r\n"},
      {"password", "pw2", "USER0002\r\n"},
      {"refusal", "bad", "PASSWORD: \r\n"},
      {"profile", "pw2", "PASSWORD: \r\n\r\n"},
      {"news", "pw2", "（Ｙ／Ｎ）=N\r\n\r\n"},
      {"notices", "pw2", "新しいＳＩＧ\r\n"},
      {"main_menu", "pw2", "（Ｙ／Ｎ）=N\r\n"},
      {"page", "pw2", "６．サークル\r\n"},
      {"command_prompt", "pw2", "８．ＣＵＧ\r\n　９．プロフィール\r\n\r\n"},
      {"goodbye", "pw2", "番号またはコマンド=Q\r\n"},
  });
  HostData data = TestHostData();
  // Eight lines hold the menu's blank line, its title and items 1 to 6, which is why the page case
  // ends at item 6.
  data.host.pageLines = 8;  // the main menu takes two pages
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.point);
    FaultPlan faults;
    faults.dropAt = c.point;
    SessionCaller caller(data, faults);
    // The two N lines decline the profile change and the notice texts, the empty line turns the
    // menu's page, and Q leads to the goodbye.
    const std::string received = RunCall(caller, {"PCVAN", "USER0002", c.password, "N", "N", "", "Q"});
    EXPECT_TRUE(caller.GetSession().HostHungUp());
    EXPECT_THAT(received, EndsWith(c.tail));
    EXPECT_EQ(caller.GetSession().GetTranscript().Entries().back().text,
              std::string("dropped at ") + c.point);
  }
}

// The download library is reached by a command the main menu does not show.
TEST(SessionFaults, DropAtTheDownloadLibrary) {
  HostData data = TestHostData();
  data.host.pageLines = 8;
  FaultPlan faults;
  faults.dropAt = "downloads";
  SessionCaller caller(data, faults);
  const std::string received = RunCall(caller, {"PCVAN", "USER0002", "pw2", "N", "N", "", "LIB"});
  EXPECT_TRUE(caller.GetSession().HostHungUp());
  EXPECT_THAT(received, EndsWith("番号またはコマンド=LIB\r\n"));
  EXPECT_EQ(caller.GetSession().GetTranscript().Entries().back().text, "dropped at downloads");
}

TEST(SessionFaults, DropOrSilenceAfterSoManyLines) {
  const HostData data = TestHostData();
  // The script must draw at least 12 lines from the host, or the largest limit would not be
  // reached and the fault would not show.
  for (const int lines : {1, 3, 12}) {
    for (const bool drop : {true, false}) {
      SCOPED_TRACE(std::to_string(lines) + (drop ? " dropped" : " silent"));
      // Only one limit is set per round: the conditional below yields the field itself, and the
      // count is assigned to it.
      FaultPlan faults;
      (drop ? faults.dropAfterLines : faults.silentAfterLines) = lines;
      SessionCaller caller(data, faults);
      RunCall(caller, {"PCVAN", "USER0002", "pw2", "N"});
      EXPECT_EQ(caller.GetSession().HostHungUp(), drop);
      EXPECT_EQ(HostLines(caller.GetSession().GetTranscript()), lines);
    }
  }
}

// A caller's lines that come in one read: those after the drop are not taken.
TEST(SessionFaults, ADropEndsWhatCameInTheSameRead) {
  FaultPlan faults;
  faults.dropAt = "password";
  const HostData data = TestHostData();
  SessionCaller caller(data, faults);
  // The point password is reached once the id has been taken, so pw2 and N are still waiting in
  // the same input when the line drops.
  caller.Send("PCVAN\rUSER0002\rpw2\rN");
  caller.ReadToEnd();
  EXPECT_TRUE(caller.GetSession().HostHungUp());
  std::vector<std::string> heard;
  for (const TranscriptEntry& e : caller.GetSession().GetTranscript().Entries()) {
    if (e.party == Party::kCaller) heard.push_back(e.text);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"PCVAN", "USER0002"}));
}

TEST(SessionFaults, ASilentHostSendsNothingAndEchoesNothing) {
  const HostData data = TestHostData();
  FaultPlan faults;
  faults.silentAt = "password";
  SessionCaller caller(data, faults);
  EXPECT_THAT(RunCall(caller, {"PCVAN", "USER0002"}), EndsWith(" USER_ID: USER0002\r\n"));
  caller.Send("anything");
  caller.Advance(3600 * kMicrosPerSecond);
  EXPECT_FALSE(caller.ReadToEnd());
  EXPECT_EQ(caller.TakeRest(), "");
  // With nothing left to send, no later moment can wake the session, however far the clock moves.
  EXPECT_EQ(caller.GetSession().NextDue(caller.Now()), kNever);
  EXPECT_TRUE(caller.GetSession().WantsInput()) << "the line stays up";
  const auto& entries = caller.GetSession().GetTranscript().Entries();
  EXPECT_EQ(entries[entries.size() - 2].text, "silent at password");
  EXPECT_EQ(entries.back().text, "anything") << "what the caller says is still recorded";
}

TEST(SessionFaults, PromptsGoOutInPiecesApart) {
  const HostData data = TestHostData();
  FaultPlan faults;
  // The ten bytes of " USER_ID: " split into 3, 3 and 4, the last piece taking the remainder. The
  // first leaves at once, the others at 200 and 400 ms.
  faults.promptPieces = 3;
  faults.pieceGap = 200 * kMilli;
  SessionCaller caller(data, faults);
  caller.Send("PCVAN");
  EXPECT_THAT(caller.TakeNow(), EndsWith("下さい。\r\n\r\n US"));
  caller.Advance(199 * kMilli);
  EXPECT_EQ(caller.TakeNow(), "");
  caller.Advance(1 * kMilli);
  EXPECT_EQ(caller.TakeNow(), "ER_");
  caller.Advance(200 * kMilli);
  EXPECT_EQ(caller.TakeNow(), "ID: ");
  const auto& entries = caller.GetSession().GetTranscript().Entries();
  ASSERT_GE(entries.size(), 3U);
  const TranscriptEntry* last = &entries.back();
  // Walks back from the newest entry, hence the reversed order. Each piece is an entry with its
  // own time.
  for (const auto& [text, at] : {std::pair{"ID: ", 400 * kMilli}, {"ER_", 200 * kMilli}, {" US", 0}}) {
    EXPECT_EQ(last->text, text);
    EXPECT_EQ(last->at, at);
    EXPECT_FALSE(last->lineEnd);
    --last;
  }
}

TEST(SessionFaults, PacedOutputKeepsTheLinesRate) {
  const HostData data = TestHostData();
  SessionCaller fast(data);
  fast.Send("PCVAN");
  // Counted in Shift_JIS, the form sent on the line, where a full-width character takes two bytes.
  const std::size_t bytes = Sjis(fast.TakeNow()).size();

  FaultPlan faults;
  faults.bytesPerSecond = 100;
  SessionCaller paced(data, faults);
  paced.Send("PCVAN");
  EXPECT_EQ(paced.TakeNow(), "P");
  paced.Advance(9 * kMilli);
  EXPECT_EQ(paced.TakeNow(), "");
  paced.Advance(1 * kMilli);
  EXPECT_EQ(paced.TakeNow(), "C");
  paced.WaitFor(" USER_ID: ");
  // At 100 bytes a second a byte takes 10 ms and the first leaves at time 0, so 201 bytes would
  // end at 2.0 s, not 2.01 s.
  EXPECT_EQ(paced.Now(), static_cast<Micros>(bytes - 1) * 10 * kMilli);
  EXPECT_EQ(paced.GetSession().GetTranscript().Entries().back().at, paced.Now());
}

TEST(SessionFaults, AUsersFaultsLieOverTheHosts) {
  HostData data = TestHostData();
  // The index relies on the order of users in TestHostData. MAIL0001, at index 0, has no faults of
  // its own and gets the host's plan unchanged.
  data.users[1].faults.dropAt = "profile";  // USER0002
  data.users[1].faults.bytesPerSecond = 1000;
  FaultPlan hostFaults;
  hostFaults.dropAt = "notices";
  hostFaults.promptPieces = 2;

  SessionCaller plain(data, hostFaults);
  RunCall(plain, {"PCVAN", "MAIL0001", "pw1", "N"});
  EXPECT_EQ(plain.GetSession().GetTranscript().Entries().back().text, "dropped at notices");

  // Both plans name a drop point. The user's must replace the host's, while promptPieces, which
  // the user leaves unset, must survive.
  SessionCaller special(data, hostFaults);
  RunCall(special, {"PCVAN", "USER0002"});
  EXPECT_EQ(special.GetSession().Faults().promptPieces, 2) << "what the user leaves unset stays the host's";
  const Micros before = special.Now();
  RunCall(special, {"pw2"});
  EXPECT_GT(special.Now(), before) << "the user's line is paced";
  EXPECT_EQ(special.GetSession().GetTranscript().Entries().back().text, "dropped at profile");
}

}  // namespace
}  // namespace rumo::host
