// The patrol's steps against a scripted host: billing into the BILL log with
// its pages, an empty pattern, a stop during a step that ends the patrol,
// and F9 pressed during the patrol.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "patrol/run/collect_billing.h"
#include "patrol/run/patrol.h"
#include "patrol/run/patrol_files.h"
#include "patrol/visit/visit_world.h"
#include "startup/keys_during_reception.h"

namespace rumo {
namespace {

constexpr std::string_view kF9 = "\x1b[20~";
constexpr std::string_view kStopKey = "\x1b[P";

const std::string kTableHeader = "番号　　年/月　　　接続時間　　　ご利用料金";
const std::string kTableEnd = "当月、前月のご利用料金は、締め切り前のため確定しておりません。";
const std::string kPaging = "リターンキーを押して下さい=";

// A visit's world with the key handling used during reception and the host's answer to "J RYOKIN".
// What follows the "2" is left to each test, so one can send the whole table and another a table
// that never ends.
struct PatrolWorld : VisitWorld {
  PatrolWorld() {
    program.keysDuringReception = KeysDuringReception;
    Host("J RYOKIN", Menu({"　＝＝＝料金照会＝＝＝  (RYOKIN)", "　２．ご利用料金の照会"}));
  }
  // The table in two pages, `delay` after the "2": the second page after
  // the empty line that answers the first, which is the third line sent.
  void BillingTable(Micros delay = 0) {
    // The page stops at the paging prompt with no line break after it, so the caller must know the
    // prompt in an unfinished line and answer it with an empty one.
    peer.Send(AfterLine("2", delay),
              S("2\r\n\r\n　RUM00001　様のご利用料金をお知らせします。\r\n\r\n" + kTableHeader +
                "\r\n　 1　　93/01　　　 7:17:00　　　   937円\r\n\r\n" + kPaging));
    // The empty text fits every line, so the count does the picking: "J RYOKIN" is the first line,
    // "2" the second and the empty answer the third.
    peer.Send(AfterLine("", 0, 3),
              S("\r\n　 2　　93/02　　　 1:34:00　　　 1,074円\r\n\r\n" + kTableEnd + "\r\n\r\n" + kPrompt));
  }
  // Whether the screen shows the Shift-JIS text at x, y now.
  [[nodiscard]] bool Shows(int x, int y, std::string_view sjis) const {
    // The text is drawn on a blank screen and the two screens are compared, so the test need not
    // know how a cell holds a two-byte character. Colours are not compared.
    Screen expected;
    WriteText(expected, x, y, sjis, kWhite);
    // Goes on by whole characters, so only the cell where each one starts is compared: " 継続 " is
    // six bytes and is checked at offsets 0, 1, 3 and 5.
    for (std::size_t i = 0; i < sjis.size(); i += CharLengthAt(sjis, i)) {
      const std::size_t cell = static_cast<std::size_t>(y * kScreenColumns + x) + i;
      if (machine.screen.text[cell] != expected.text[cell]) return false;
    }
    return true;
  }
  [[nodiscard]] std::string BillLog() const { return FileText("LOG/BILL"); }
  [[nodiscard]] bool Sent(std::string_view start) const {
    for (const std::string& line : peer.Lines()) {
      if (line.starts_with(start)) return true;
    }
    return false;
  }
};

TEST(CollectBilling, RecordsTheTableAcrossItsPagesWithoutEmptyLinesOrItsClosingLine) {
  PatrolWorld world;
  world.BillingTable();
  CollectBilling(world.program);

  EXPECT_EQ(world.peer.Lines(), (std::vector<std::string>{"J RYOKIN", "2", ""}));
  const std::string log = world.BillLog();
  EXPECT_TRUE(log.starts_with("---/ BILL /--------------------------/ 1995 ")) << SjisToUtf8(log);
  // The rest is compared whole, so a stray empty line, the paging prompt or the closing line in
  // the log would fail here.
  const std::string afterHeader = log.substr(log.find("\r\n") + 2);
  EXPECT_EQ(afterHeader, FileLines({"　RUM00001　様のご利用料金をお知らせします。", kTableHeader,
                                    "　 1　　93/01　　　 7:17:00　　　   937円",
                                    "　 2　　93/02　　　 1:34:00　　　 1,074円"}))
      << SjisToUtf8(afterHeader);
  EXPECT_EQ(world.program.reception.route, kStartupRoute) << "no filter is left behind";
  EXPECT_FALSE(world.program.logs.service.IsOpen());
  EXPECT_EQ(world.Row(0, 0, 12), std::string(12, ' ')) << "the status fields emptied";
}

TEST(CollectBilling, AHostThatNeverAnswersTheMenuWritesNoHeader) {
  VisitWorld world;
  // The menu never comes, so only this key, 30 seconds on, ends the wait.
  world.keys.TypeAt(world.clock.Now() + 30 * kSecond, kStopKey);
  CollectBilling(world.program);
  EXPECT_TRUE(gAbortRequested) << "the stop is left for the patrol";
  EXPECT_EQ(world.peer.Lines(), std::vector<std::string>{"J RYOKIN"});
  EXPECT_FALSE(std::filesystem::exists(world.dir.File("LOG/BILL")));
}

TEST(Patrol, APatternWithoutStepsEndsAtOnce) {
  PatrolWorld world;
  PatrolPlan plan;
  world.program.run.logoutAfterPatrol = true;
  Patrol(world.program, plan);
  EXPECT_TRUE(world.peer.Lines().empty());
  EXPECT_TRUE(world.screens.ShowedMessage(S(" 巡回が終了しました ")));
  // A patrol that reaches its end leaves the log-out setting alone; a stopped one turns it off, as
  // the next test shows.
  EXPECT_TRUE(world.program.run.logoutAfterPatrol);
}

TEST(Patrol, AStopDuringBillingEndsThePatrolAtTheEndOfItsStepAndKeepsTheLineUp) {
  // The table never ends: the user stops the wait.
  PatrolWorld world;
  world.Host("2", "\r\n" + kTableHeader + "\r\n");
  world.AddService(0, "TETSUDO", 1);
  world.AddService(1, "DENGON", 4);
  // TETSUDO in step 2 is what a patrol that went on would visit; DENGON shares step 1 with
  // billing.
  PatrolPlan plan{.pattern = Pattern({{kBillSlot, 1}, {kFirstServiceSlot + 1, 1}, {kFirstServiceSlot, 2}})};
  world.program.run.logoutAfterPatrol = true;
  world.keys.TypeAt(world.clock.Now() + 30 * kSecond, kStopKey);
  Patrol(world.program, plan);

  EXPECT_EQ(world.peer.Lines(), (std::vector<std::string>{"J RYOKIN", "2"})) << "no service visited";
  EXPECT_TRUE(world.screens.ShowedMessage(S(" 巡回を中断しました ")));
  EXPECT_FALSE(world.screens.ShowedMessage(S(" 巡回が終了しました ")));
  EXPECT_FALSE(world.program.run.logoutAfterPatrol);
  // CollectBilling leaves this flag set when it is stopped, so clearing it falls to the patrol.
  EXPECT_FALSE(gAbortRequested);
  EXPECT_FALSE(world.program.logs.service.IsOpen());
  EXPECT_NE(world.FileText("LOG/BILL").find(S(kTableHeader)), std::string::npos);
}

TEST(Patrol, F9DuringThePatrolFlipsTheLogOutAndItsLabel) {
  struct Case {
    int presses;
    bool logoutAfter;
    std::string label;
  };
  const std::vector<Case> cases = {{1, false, " 継続 "}, {2, true, " 切断 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses);
    PatrolWorld world;
    // The table comes late: the keys come meanwhile.
    world.BillingTable(10 * kSecond);
    world.Host("Q", "\r\n  ご利用ありがとうございました。\r\n");
    PatrolPlan plan{.pattern = Pattern({{kBillSlot, 1}})};
    // Two presses come 1 and 2 seconds after the start, well before the table, which follows the
    // "2" by 10 seconds.
    for (int i = 0; i < c.presses; ++i) world.keys.TypeAt(world.clock.Now() + (i + 1) * kSecond, kF9);
    world.program.run.logoutAfterPatrol = true;
    // RunPatrol is needed for the "Q": Patrol alone sends no line for an empty pattern even with
    // the log-out set.
    RunPatrol(world.program, plan);
    EXPECT_EQ(world.program.run.logoutAfterPatrol, c.logoutAfter);
    EXPECT_EQ(world.Sent("Q"), c.logoutAfter);
    EXPECT_TRUE(world.Shows(63, ScrollBottom(world.machine.screen) + 1, S(c.label)));
    EXPECT_FALSE(world.program.run.patrolRunning);
  }
}

}  // namespace
}  // namespace rumo
