// A scoped flag has its value inside the scope and its old one after it.
#include "core/scoped_flag.h"

#include <gtest/gtest.h>

namespace rumo {
namespace {

TEST(ScopedFlag, PutsBackWhatWasThereOnEveryWayOut) {
  for (const bool before : {false, true}) {
    for (const bool value : {false, true}) {
      SCOPED_TRACE(testing::Message() << "before " << before << ", value " << value);
      bool flag = before;
      const auto scope = [&](bool leaveEarly) {
        const ScopedFlag set(flag, value);
        EXPECT_EQ(flag, value);
        if (leaveEarly) return;
        flag = !value;  // the scope may change it meanwhile; the end still puts back
      };
      scope(false);
      EXPECT_EQ(flag, before);
      scope(true);
      EXPECT_EQ(flag, before);
    }
  }
}

}  // namespace
}  // namespace rumo
