// "#DOWNLOAD" and "#PROF" against a scripted host that stops answering at
// one of their waits: STOP ends the wait at once with the line kept and the
// stop left for the run; a host that stays silent ends it as a lost line;
// nothing is sent after the wait, and the capture route is back.
#include <gtest/gtest.h>

#include "dialogue/host_wait.h"
#include "pad/run/pad_world.h"
#include "platform/keys/stop_key.h"
#include "platform/utilities/string_match.h"
#include "programs/qv_on_path.h"
#include "startup/recording_spawner.h"

namespace rumo {
namespace {

// The STOP key, pressed when the host's "＊停止" has come.
void StopOnMarker(Program& program) {
  if (StartsWith(program.reception.currentLine.View(), Sjis("＊停止"))) gAbortRequested = true;
}

struct StoppingWorld : PadWorld {
  StoppingWorld() {
    program.keysDuringReception = StopOnMarker;
    program.config.config.internalQuickVan = 0;  // QV.EXE, which the spawner only records
    program.spawner = &spawner;
  }
  const test::QvOnPath qv;
  RecordingSpawner spawner;
};

std::vector<Exchange> DownloadDialogue() {
  const std::string prompt = Prompt();
  return {
      {"J SIG", prompt},
      {"4", prompt},
      {"1", prompt},
      {"3", Sjis("ファイル番号またはコマンド=")},
      {"41", Sjis("　１．PADSAMP.PAD  200\r\n") + prompt},
      {"1", Sjis("　ファイル名: PADSAMP.PAD\r\nよろしいですか=")},
      {"Y", Sjis("　１．ＸＭＯＤＥＭ\r\n　３．Ｑｕｉｃｋ－ＶＡＮ\r\nプロトコル=")},
      {"3", Sjis("ファイル転送プログラムを起動して下さい。\r\n　ダウンロードを終了しました。\r\n") +
                Sjis("リターンキーを押して下さい=")},
      {"", prompt},
      {"M", prompt},
  };
}

constexpr std::string_view kDownload = "#DOWNLOAD\r\n#JUMP=SIG,4\r\n#OSL=1\r\n#NO=41,1\r\nnext\r\n";

TEST(PadDownloadWaits, StopOrSilenceEndsEachWaitWithNothingSentAfterIt) {
  struct Case {
    const char* wait;
    std::size_t answered;  // exchanges answered in full
    std::string rest;      // what the host sends after them, short of the awaited text
  };
  const std::vector<Case> cases = {
      {"よろしいですか", 5, "1\r\n" + Sjis("　ファイル名: PADSAMP.PAD\r\n")},
      {"プロトコル=", 6, "Y\r\n" + Sjis("　３．Ｑｕｉｃｋ－ＶＡＮ\r\n")},
      {"the transfer's start", 7, "3\r\n"},
      {"リターンキーを押して下さい=", 7,
       "3\r\n" + Sjis("ファイル転送プログラムを起動して下さい。\r\n　ダウンロードを終了しました。\r\n")},
  };
  for (const Case& c : cases) {
    for (const bool stop : {true, false}) {
      SCOPED_TRACE(std::string(c.wait) + (stop ? ", STOP" : ", silence"));
      StoppingWorld world;
      std::vector<Exchange> dialogue = DownloadDialogue();
      dialogue.resize(c.answered);
      world.Script(dialogue);
      std::size_t bytes = 0;
      for (const Exchange& x : dialogue) bytes += x.line.size() + 1;
      dialogue.push_back({DownloadDialogue()[c.answered].line, ""});
      bytes += dialogue.back().line.size() + 1;
      world.peer.Send(AfterBytes(bytes), c.rest + (stop ? Sjis("＊停止") : ""));

      world.Interpret(kDownload);
      EXPECT_EQ(world.peer.Lines(), PadWorld::LinesOf(dialogue));
      EXPECT_EQ(gAbortRequested, true) << "the stop stays for the run";
      EXPECT_EQ(CarrierLost(world.program), !stop);
      if (stop) {
        EXPECT_LT(world.clock.Now(), 60 * kSecond);
      }
      gAbortRequested = false;
    }
  }
}

TEST(PadDownloadWaits, TheWholeDialogueAnswersReturnOnce) {
  StoppingWorld world;
  world.Script(DownloadDialogue());
  world.Answer("next", "");
  world.Interpret(kDownload);
  std::vector<std::string> lines = PadWorld::LinesOf(DownloadDialogue());
  lines.emplace_back("next");
  EXPECT_EQ(world.peer.Lines(), lines);
  EXPECT_FALSE(gAbortRequested);
}

TEST(PadProfile, AStopAtAnIdEndsTheListWithTheCaptureRouteBack) {
  StoppingWorld world;
  const std::string idPrompt = Sjis("ＩＤまたはコマンド=");
  world.Script({{"J USERS", Prompt()}, {"2", idPrompt}, {"RBA", Sjis("　ＩＤ：A\r\n＊停止")}});
  world.Interpret("#PROF\r\n#ID=a\r\n#ID=b\r\n#END\r\n");
  EXPECT_EQ(world.peer.Lines(), (std::vector<std::string>{"J USERS", "2", "RBA"}));
  EXPECT_TRUE(gAbortRequested);
  EXPECT_EQ(world.program.reception.route, kStartupRoute);
  EXPECT_FALSE(world.program.logs.prof.IsOpen());
  const std::vector<std::uint8_t> bytes = test::ReadBytes(world.dir.File("PROF"));
  const std::string log(bytes.begin(), bytes.end());
  EXPECT_TRUE(log.starts_with("---/ PROF A        /-----------------/ ")) << log;
  EXPECT_EQ(log.find("PROF B"), std::string::npos);
  gAbortRequested = false;
}

}  // namespace
}  // namespace rumo
