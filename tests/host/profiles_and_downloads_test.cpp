// "J USERS" and a library's download as a caller walks them: a profile
// stored and read back, the data file's profiles, unknown IDs; a library
// entry's file and part chosen up to the protocol menu, and the refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "host/host_data_file.h"
#include "host/scripted_caller.h"

namespace rumo::host {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::SessionCaller;

constexpr std::string_view kIdPrompt = "ＩＤまたはコマンド=";

class DemoCaller : public ::testing::Test {
 protected:
  DemoCaller() { caller.LogIn("RUM00002", "wakaba"); }

  HostData data = LoadHostData(VANHOST_DEMO_DATA);
  SessionCaller caller{data};
};

TEST_F(DemoCaller, AStoredProfileReplacesTheDataFilesAndOthersReadIt) {
  caller.Say("J USERS");
  caller.Say("2", kIdPrompt);
  EXPECT_EQ(caller.Say("RBrum00002", kIdPrompt),
            "RBrum00002\r\n　ＩＤ：RUM00002\r\n　名前：若葉　次郎\r\n　趣味：鉄道写真、パソコン通信\r\n"
            "ＩＤまたはコマンド=");
  EXPECT_EQ(caller.Say("RB NOBODY", kIdPrompt),
            "RB NOBODY\r\n　NOBODY のプロフィールは、登録されていません。\r\nＩＤまたはコマンド=");
  EXPECT_THAT(caller.Say("M"), HasSubstr("(USERS)"));

  caller.Say("1");
  caller.Say("4");
  EXPECT_THAT(caller.Say("1", "終わります。\r\n"),
              EndsWith("行の先頭に「..」を入力すると、本文の入力を終わります。\r\n"));
  caller.Send("　新しい自己紹介です。");
  caller.Send("");
  caller.Send("二行目");
  caller.Say("..", "コマンド=");
  EXPECT_THAT(caller.Say("G"), HasSubstr("　プロフィールを登録しました。\r\n"));
  caller.Say("M");
  caller.Say("2", kIdPrompt);
  EXPECT_EQ(caller.Say("RBRUM00002", kIdPrompt),
            "RBRUM00002\r\n　ＩＤ：RUM00002\r\n　新しい自己紹介です。\r\n\r\n二行目\r\nＩＤまたはコマンド=");
}

TEST_F(DemoCaller, ALibraryFileAndItsPartLeadToTheQuickVanMenu) {
  caller.Say("J PCSOFT");
  caller.Say("4");
  caller.Say("1");
  EXPECT_THAT(caller.Say("3", "ファイル番号またはコマンド="), EndsWith("3\r\nファイル番号またはコマンド="));
  EXPECT_THAT(caller.Say("41"), HasSubstr("　PADSAMP.PAD　PAD見本集\r\n　１．PADSAMP.PAD  "));
  EXPECT_THAT(caller.Say("", "よろしいですか="), HasSubstr("　ファイル名: PADSAMP.PAD  サイズ: "));
  const std::string menu = caller.Say("Y", "プロトコル=");
  EXPECT_THAT(menu, HasSubstr("\r\n　３．Ｑｕｉｃｋ－ＶＡＮ\r\n"));
  EXPECT_THAT(caller.Say("1", "プロトコル="), HasSubstr("ただ今準備中です。"));
}

TEST_F(DemoCaller, AFileOrPartTheLibraryDoesNotOfferIsRefusedAtItsPrompt) {
  struct Case {
    std::vector<std::string_view> answers;  // after "3"
  };
  const auto cases = std::to_array<Case>({
      {{"99"}},       // no such file
      {{"40"}},       // listed, nothing to download
      {{"ABC"}},      // no number
      {{"41", "2"}},  // no such part
      {{"41", "X"}},  // no number
  });
  caller.Say("J PCSOFT");
  caller.Say("4");
  caller.Say("1");
  for (const Case& c : cases) {
    caller.Say("3", "ファイル番号またはコマンド=");
    std::string answer;
    for (const std::string_view a : c.answers) answer = caller.Say(a);
    EXPECT_THAT(answer, HasSubstr("　そのファイルはありません。\r\n")) << c.answers.back();
    EXPECT_THAT(answer, Not(HasSubstr("よろしいですか")));
  }
  EXPECT_THAT(caller.Say("TL9999"), HasSubstr("番号　枚数　タイトル")) << "still at the library";
}

}  // namespace
}  // namespace rumo::host
