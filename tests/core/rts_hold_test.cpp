// RTS is off for the hold's scope and back on at its end; DTR stays.
#include "core/rts_hold.h"

#include <gtest/gtest.h>

#include "platform/line/scripted_peer.h"

namespace rumo {
namespace {

TEST(RtsHold, HoldsTheHostForTheScopeOnly) {
  ScriptedPeer peer;
  Line line;
  line.backend = &peer;
  OpenLine(line);
  {
    const RtsHold hold(line);
    EXPECT_FALSE(peer.Rts());
    EXPECT_EQ(line.commandShadow & kCommandRts, 0);
    EXPECT_TRUE(peer.Dtr());
  }
  EXPECT_TRUE(peer.Rts());
  EXPECT_EQ(line.commandShadow, kCommandOpen);
}

}  // namespace
}  // namespace rumo
