// The signal table's hooks, read back with sigaction: each holder's rows go
// in over what was there and exactly that comes back, however the holders
// nest; and what the noting and flag-raising handlers do.
#include "platform/utilities/signal_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/utilities/way_out.h"

namespace rumo {
namespace {

void Marker(int /*signal*/) {}

struct Disposition {
  void (*handler)(int);
  int flags;
  std::uint64_t mask;  // bit n - 1 for signal n
  bool operator==(const Disposition&) const = default;
};

Disposition Now(int signal) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  Disposition now{action.sa_handler, action.sa_flags, 0};
  for (int n = 1; n <= 64 && n <= SIGRTMAX; ++n)
    if (sigismember(&action.sa_mask, n) == 1) now.mask |= std::uint64_t{1} << (n - 1);
  return now;
}

using Dispositions = std::array<Disposition, kSignalTable.size()>;

// Of every row's signal, in table order.
Dispositions Everything() {
  Dispositions all{};
  for (std::size_t i = 0; i < kSignalTable.size(); ++i) all[i] = Now(kSignalTable[i].signal);
  return all;
}

// Dispositions the table never makes, one for each signal: a handler of the
// test's, SA_RESTART and a real-time signal of its own masked, so that one
// restored by halves or to the wrong signal shows.
class SignalTableTest : public ::testing::Test {
 protected:
  SignalTableTest() {
    for (std::size_t i = 0; i < kSignalTable.size(); ++i) {
      struct sigaction marker {};
      marker.sa_handler = &Marker;
      sigemptyset(&marker.sa_mask);
      sigaddset(&marker.sa_mask, SIGRTMIN + static_cast<int>(i));
      marker.sa_flags = SA_RESTART;
      sigaction(kSignalTable[i].signal, &marker, &saved_[i]);
    }
  }
  ~SignalTableTest() override {
    for (std::size_t i = kSignalTable.size(); i-- > 0;)
      sigaction(kSignalTable[i].signal, &saved_[i], nullptr);
  }

 private:
  std::array<struct sigaction, kSignalTable.size()> saved_{};
};

template <SignalHolder kHolder>
void ExpectRowsInForce(const SignalHook<kHolder>& hook) {
  EXPECT_TRUE(hook.hooked);
  for (const SignalRow& row : kSignalTable) {
    if (row.holder != kHolder) continue;
    SCOPED_TRACE(row.signal);
    const Disposition now = Now(row.signal);
    if (row.use == SignalUse::kIgnore) {
      EXPECT_EQ(now.handler, SIG_IGN);
    } else {
      EXPECT_NE(now.handler, &Marker);
      EXPECT_NE(now.handler, SIG_DFL);
    }
    EXPECT_EQ(now.flags & SA_RESTART, 0) << "a blocked wait must return";
  }
}

TEST_F(SignalTableTest, NestedHoldersPutBackExactlyWhatEachReplaced) {
  std::tuple<SignalHook<SignalHolder::kTerminal>, SignalHook<SignalHolder::kRenderer>,
             SignalHook<SignalHolder::kMachine>, SignalHook<SignalHolder::kStopKey>,
             SignalHook<SignalHolder::kChildProgram>>
      hooks;
  std::vector<Dispositions> before;
  std::apply(
      [&](auto&... hook) {
        ((before.push_back(Everything()), HookSignals(hook), ExpectRowsInForce(hook)), ...);
      },
      hooks);
  const auto undo = [&](auto& hook, std::size_t taken) {
    SCOPED_TRACE(taken);
    UnhookSignals(hook);
    EXPECT_FALSE(hook.hooked);
    EXPECT_EQ(Everything(), before[taken]);
  };
  undo(std::get<4>(hooks), 4);
  undo(std::get<3>(hooks), 3);
  undo(std::get<2>(hooks), 2);
  undo(std::get<1>(hooks), 1);
  undo(std::get<0>(hooks), 0);
  for (const Disposition& now : Everything()) EXPECT_EQ(now.handler, &Marker);
}

TEST_F(SignalTableTest, HookingTwiceKeepsWhatTheFirstReplaced) {
  const Dispositions before = Everything();
  SignalHook<SignalHolder::kTerminal> hook;
  HookSignals(hook);
  HookSignals(hook);
  UnhookSignals(hook);
  EXPECT_EQ(Everything(), before);
  UnhookSignals(hook);
  EXPECT_EQ(Everything(), before);
}

TEST_F(SignalTableTest, AResizeOnlyRaisesItsFlag) {
  SignalHook<SignalHolder::kRenderer> hook;
  HookSignals(hook);
  gTerminalResized = false;
  raise(SIGWINCH);
  EXPECT_TRUE(gTerminalResized);
  gTerminalResized = false;
  UnhookSignals(hook);
}

void SayLineGivenBack(void* /*owner*/) {
  [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, "line given back", 15);
}

// The first SIGTERM or SIGHUP is only noted; a second before the pump has
// come round gives the line back and ends the process by that signal.
TEST_F(SignalTableTest, ASecondNotedSignalEndsAtOnce) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    EXPECT_EXIT(
        {
          SignalHook<SignalHolder::kMachine> hook;
          HookSignals(hook);
          SetWayOut(WayOut::kLine, &SayLineGivenBack, nullptr);
          raise(signal);
          if (gExitSignal != signal) std::_Exit(2);
          raise(signal);
          std::_Exit(3);
        },
        testing::KilledBySignal(signal), "line given back");
  }
}

}  // namespace
}  // namespace rumo
