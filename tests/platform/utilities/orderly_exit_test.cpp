// The orderly exit: every registered way out in order, each once; a fatal
// error met on the way joins the exit (the rest still taken once, its report
// added, the first cause kept); the pump starts no second exit meanwhile.
#include "platform/utilities/orderly_exit.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/utilities/fatal_error.h"
#include "platform/utilities/signal_table.h"
#include "platform/utilities/way_out.h"
#include "process_end.h"

namespace rumo {
namespace {

struct Recorder {
  std::vector<int> taken;
  // The way out whose action does more than note itself.
  int special = -1;
  void (*then)() = nullptr;
};
Recorder* gRecorder = nullptr;

struct Slot {
  int way;
};

void Note(void* owner) {
  const int way = static_cast<Slot*>(owner)->way;
  gRecorder->taken.push_back(way);
  if (way == gRecorder->special && gRecorder->then != nullptr) gRecorder->then();
}

struct OrderlyExitTest : ::testing::Test {
  OrderlyExitTest() {
    gRecorder = &recorder;
    for (int way = 0; way < kWaysOut; ++way) {
      slots[static_cast<std::size_t>(way)].way = way;
      SetWayOut(static_cast<WayOut>(way), &Note, &slots[static_cast<std::size_t>(way)]);
    }
  }
  ~OrderlyExitTest() override {
    for (int way = 0; way < kWaysOut; ++way)
      ClearWayOut(static_cast<WayOut>(way), &slots[static_cast<std::size_t>(way)]);
    gRecorder = nullptr;
  }

  test::EndsByUnwinding unwinding;
  Recorder recorder;
  std::array<Slot, kWaysOut> slots{};
};

const std::vector<int> kEveryWayInOrder = {0, 1, 2, 3, 4, 5, 6, 7};

TEST_F(OrderlyExitTest, TakesEveryWayOutInOrderOnceAndEndsByItsCause) {
  const std::optional<ExitCause> end = test::EndOf([] { EndInOrder({.code = 7}); });
  ASSERT_TRUE(end);
  EXPECT_EQ(end->signal, 0);
  EXPECT_EQ(end->code, 7);
  EXPECT_EQ(recorder.taken, kEveryWayInOrder);
  EXPECT_FALSE(ExitUnderway());
  EXPECT_EQ(FirstFatalReport(), nullptr);

  // Taken means gone: a second exit finds nothing registered.
  recorder.taken.clear();
  ASSERT_TRUE(test::EndOf([] { EndInOrder({.code = 7}); }));
  EXPECT_TRUE(recorder.taken.empty());
}

// A signal's exit meets a full disk while the call ends: the ways out after
// the call's are taken once, the report is printed, the signal stays the end.
TEST_F(OrderlyExitTest, AFatalErrorOnTheWayJoinsTheExitUnderway) {
  recorder.special = static_cast<int>(WayOut::kCall);
  recorder.then = [] { FatalIoError(IoOperation::kWrite, "TELFEE.TEL", kDiskWriteError, "disk full"); };
  gExitSignal = SIGTERM;
  testing::internal::CaptureStderr();
  const std::optional<ExitCause> end = test::EndOf([] { EndOnExitSignal(); });
  const std::string printed = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(end);
  EXPECT_EQ(end->signal, SIGTERM);
  EXPECT_EQ(recorder.taken, kEveryWayInOrder);
  ASSERT_NE(FirstFatalReport(), nullptr);
  EXPECT_EQ(FirstFatalReport()->text, "Runtime error 101: writing TELFEE.TEL: disk full");
  EXPECT_EQ(FirstFatalReport()->file, "TELFEE.TEL");
  EXPECT_EQ(printed, "Runtime error 101: writing TELFEE.TEL: disk full\n");
}

// A way out that waits pumps: a signal noted meanwhile starts no second
// exit there, and the fatal error stays the cause.
TEST_F(OrderlyExitTest, ThePumpStartsNoSecondExitWhileOneIsUnderway) {
  recorder.special = static_cast<int>(WayOut::kCall);
  recorder.then = [] {
    EXPECT_TRUE(ExitUnderway());
    gExitSignal = SIGTERM;
    EndOnExitSignal();
  };
  testing::internal::CaptureStderr();
  const std::optional<ExitCause> end =
      test::EndOf([] { FatalIoError(IoOperation::kRead, "RUMO.FRM", kDiskReadError, "bad sector"); });
  const std::string printed = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(end);
  EXPECT_EQ(end->code, kDiskReadError);
  EXPECT_EQ(recorder.taken, kEveryWayInOrder);
  EXPECT_EQ(printed, "Runtime error 100: reading RUMO.FRM: bad sector\n");
}

}  // namespace
}  // namespace rumo
