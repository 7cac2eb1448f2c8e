// What is drawn inside the guard's scope is gone after it, however the scope
// is left, and the save stack is as before.
#include "widgets/saved_screen_guard.h"

#include <gtest/gtest.h>

#include "platform/screen/screen_cells.h"

namespace rumo {
namespace {

TEST(SavedScreenGuard, RestoresTheScreenOnEveryWayOut) {
  Screen screen;
  WriteText(screen, 0, 5, "before", 7);
  const auto popUp = [&](bool leaveEarly) {
    const SavedScreenGuard saved(screen);
    WriteText(screen, 0, 5, "inside", 2);
    EXPECT_EQ(screen.saved.size(), 1U);
    if (leaveEarly) return;
    WriteText(screen, 0, 6, "more", 2);
  };
  for (const bool leaveEarly : {false, true}) {
    SCOPED_TRACE(leaveEarly);
    popUp(leaveEarly);
    EXPECT_EQ(Word(screen, 0, 5), 'b');
    EXPECT_EQ(Word(screen, 0, 6), kBlankCode);
    EXPECT_TRUE(screen.saved.empty());
  }
}

}  // namespace
}  // namespace rumo
