// A scoped route holds inside its scope and the route before comes back
// whole after it, whatever the scope changed meanwhile.
#include "core/scoped_route.h"

#include <gtest/gtest.h>

namespace rumo {
namespace {

TEST(ScopedRoute, PutsBackTheWholeRouteOnEveryWayOut) {
  const CaptureRoute before{.global = true, .titleList = true};
  const CaptureRoute during{.service = true, .profile = true};
  for (const bool leaveEarly : {false, true}) {
    SCOPED_TRACE(leaveEarly ? "left early" : "left at the end");
    CaptureRoute route = before;
    const auto set = [&] {
      const ScopedRoute scope(route, during);
      EXPECT_EQ(route, during);
      if (leaveEarly) return;
      route.mail = true;  // the scope may change it meanwhile; the end still puts back
      route.global = false;
    };
    set();
    EXPECT_EQ(route, before);

    const auto keep = [&] {
      const ScopedRoute scope(route);
      EXPECT_EQ(route, before) << "kept as it was";
      if (leaveEarly) return;
      route = {.news = true};
    };
    keep();
    EXPECT_EQ(route, before);
  }
}

}  // namespace
}  // namespace rumo
