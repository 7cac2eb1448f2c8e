// Posting as the PAD commands drive it: "W" + n at a list, "4" or "W" at a
// board, the title, the body up to "..", and "G" storing the message under
// the number the host gives; the message is read back, in a later call too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "host/posted_messages.h"
#include "host/scripted_caller.h"
#include "host/test_host_data.h"

namespace rumo::host {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using testing::SessionCaller;
using testing::TestWorld;

constexpr std::string_view kPrompt = "番号またはコマンド=";
constexpr std::string_view kTitlePrompt = "タイトル：";
constexpr std::string_view kConfirmPrompt = "コマンド=";

// One caller logged in to the test world, its posts kept in posted.
class PostingTest : public ::testing::Test {
 protected:
  // The title, the body lines and ".."; returns the question that follows.
  std::string Write(SessionCaller& caller, std::string_view title,
                    const std::vector<std::string_view>& body) {
    caller.Send(title);
    for (std::string_view line : body) caller.Send(line);
    return caller.Say("..", kConfirmPrompt);
  }

  std::unique_ptr<SessionCaller> Call() {
    auto caller = std::make_unique<SessionCaller>(hostData, stores);
    caller->LogIn("USER0002", "pw2");
    return caller;
  }

  HostData hostData = TestWorld();
  HostStores stores;
};

TEST_F(PostingTest, AForumRoomTakesAMessageThatItsReadersThenSee) {
  const auto caller = Call();
  caller->Say("J SOFT");
  caller->Say("1");
  const std::string asked = caller->Say("W1", kTitlePrompt);
  EXPECT_THAT(asked, HasSubstr("　＜雑談＞に書き込みます。\r\n行の先頭に"))
      << "the sign that ends the program's wait";
  EXPECT_THAT(Write(*caller, "テスト", {"一行目", "", "三行目"}),
              EndsWith("　Ｇ：登録　　Ａ：取消\r\nコマンド="));
  const std::string stored = caller->Say("G");
  EXPECT_THAT(stored,
              HasSubstr("G\r\n　メッセージ番号 6 で登録しました。\r\n\r\n　＝＝＝フォーラム＝＝＝\r\n"))
      << "the number after the newest, then the list again";
  caller->Say("1");
  EXPECT_THAT(caller->Say("SC"), HasSubstr("#0001/0006"));
  const std::string body = caller->Say("RB6");
  EXPECT_THAT(body, HasSubstr("#0006/0006　"));
  EXPECT_THAT(body, HasSubstr(" USER0002 テスト\r\n一行目\r\n\r\n三行目\r\n"));
  EXPECT_EQ(caller->TakeRest(), "");
}

TEST_F(PostingTest, EveryBoardAndRoomIsWrittenFromWhereThePadCommandsStand) {
  struct Case {
    std::vector<std::string_view> reach;  // each answered by a command prompt or the circle's/club's asks
    std::vector<std::string_view> asks;
    std::string_view write;
    int number;
  };
  const auto cases = std::to_array<Case>({
      {{"J SOFT", "1", "2"}, {kPrompt, kPrompt, kPrompt}, "W1", 2},  // a level's room
      {{"J SOFT", "2"}, {kPrompt, kPrompt}, "W2", 1},                // an empty conference room
      {{"J SOFT", "1", "1"}, {kPrompt, kPrompt, kPrompt}, "W", 6},   // inside the room
      {{"J SOFT", "5", "3"}, {kPrompt, kPrompt, kPrompt}, "4", 8},   // the OLT plaza's board
      {{"J BBS1"}, {kPrompt}, "W", 2},
      {{"J CUGA", "cugpw"}, {"PASSWORD: ", kPrompt}, "W2", 1},  // the MF forum's list
      {{"J CIRCLE", "2", "CIR1", "cpw", "1"}, {kPrompt, "：", "PASSWORD: ", kPrompt, kPrompt}, "4", 1},
      {{"J CLUB", "4", "CLB1", "kpw", "1"}, {kPrompt, "：", "PASSWORD: ", kPrompt, kPrompt}, "4", 1},
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reach.front()) + " " + std::string(c.write));
    HostStores fresh;
    SessionCaller caller(hostData, fresh);
    caller.LogIn("USER0002", "pw2");
    caller.Walk(c.reach, c.asks);
    caller.Say(c.write, kTitlePrompt);
    Write(caller, "件名", {"本文"});
    EXPECT_THAT(caller.Say("G"),
                HasSubstr("　メッセージ番号 " + std::to_string(c.number) + " で登録しました。\r\n"));
    EXPECT_THAT(caller.Say("M"), HasSubstr("\r\n番号またはコマンド=")) << "back in the service";
  }
}

TEST_F(PostingTest, ADroppedWritingStoresNothingAndAWrongAnswerAsksAgain) {
  const auto caller = Call();
  caller->Say("J BBS1");
  caller->Say("W", kTitlePrompt);
  Write(*caller, "件名", {"本文"});
  EXPECT_THAT(caller->Say("X", kConfirmPrompt), HasSubstr("間違っています。訂正して下さい。\r\n　Ｇ：登録"));
  EXPECT_THAT(caller->Say("A"), HasSubstr("　書き込みを取り消しました。\r\n"));
  EXPECT_THAT(caller->Say("SC2"), HasSubstr("#0001/0001"));
}

TEST_F(PostingTest, ALaterCallReadsWhatAnEarlierOnePosted) {
  {
    const auto first = Call();
    first->Say("J BBS1");
    first->Say("4", kPrompt);  // the BBS menu has no "4": the writing is "W"
    first->Say("W", kTitlePrompt);
    Write(*first, "伝言", {"また明日。"});
    first->Say("G");
    first->Say("OFF", "またのご利用をお待ちしております。");
  }
  const auto second = Call();
  second->Say("J BBS1");
  second->Say("SC2");
  EXPECT_THAT(second->Say("RB2"), HasSubstr("伝言\r\nまた明日。\r\n"));
}

TEST_F(PostingTest, TitlesAndBodiesAreCutToTheirBounds) {
  const auto caller = Call();
  caller->Say("J BBS1");
  caller->Say("W", kTitlePrompt);
  // 79 ASCII bytes and a double-byte character that would end at byte 81.
  caller->Send(std::string(79, 'T') + "題");
  for (int line = 0; line < 250; ++line) caller->Send(std::string("L").append(std::to_string(line)));
  caller->Say("..", kConfirmPrompt);
  caller->Say("G");
  const std::vector<Message> messages = stores.posted.In(hostData.services[3].board);
  ASSERT_EQ(messages.size(), 2U);
  EXPECT_EQ(messages.back().title, std::string(79, 'T')) << "never half a character";
  ASSERT_EQ(messages.back().body.size(), 200U);
  EXPECT_EQ(messages.back().body.back(), "L199");
}

TEST(PostedMessagesTest, AFullRoomOrAFullStoreTakesNoMore) {
  Room full;
  full.messages.emplace_back().number = PostedMessages::kMaxNumber;
  Room open;
  PostedMessages posted;
  EXPECT_EQ(posted.Post(full, Message{}), 0);
  EXPECT_EQ(posted.In(full).size(), 1U);
  for (std::size_t n = 1; n <= PostedMessages::kMaxMessages; ++n) {
    ASSERT_EQ(posted.Post(open, Message{}), static_cast<int>(n));
  }
  EXPECT_EQ(posted.Post(open, Message{}), 0);
  EXPECT_EQ(posted.In(open).size(), PostedMessages::kMaxMessages);
}

}  // namespace
}  // namespace rumo::host
