// A reception's temporary file goes with every end of it: discarded, kept
// under its name, or the process taking its ways out (a signal's too).
#include "quickvan/transfer/received_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/utilities/way_out.h"
#include "temp_dir.h"

namespace rumo {
namespace {

int Temporaries(const test::TempDir& dir) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Dir()))
    n += entry.path().filename().string().starts_with("QVRECV.") ? 1 : 0;
  return n;
}

TEST(ReceivedFile, AWayOutOfTheProcessRemovesTheTemporary) {
  test::TempDir dir;
  ReceivedFile file;
  ASSERT_TRUE(file.Create(dir.Dir()));
  file.Append("half a file");
  ASSERT_EQ(Temporaries(dir), 1);
  TakeSignalSafeWaysOut();
  EXPECT_EQ(Temporaries(dir), 0);
}

TEST(ReceivedFile, AKeptOrDiscardedFileLeavesNoWayOutBehind) {
  test::TempDir dir;
  {
    ReceivedFile kept;
    ASSERT_TRUE(kept.Create(dir.Dir()));
    kept.Append("whole");
    ASSERT_TRUE(kept.Keep(dir.Dir(), "DATA.BIN"));
    ReceivedFile discarded;
    ASSERT_TRUE(discarded.Create(dir.Dir()));
    discarded.Discard();
  }
  // Both gone with their scope: a way out still registered would reach them.
  TakeSignalSafeWaysOut();
  EXPECT_TRUE(std::filesystem::exists(dir.File("DATA.BIN")));
  EXPECT_EQ(Temporaries(dir), 0);
}

}  // namespace
}  // namespace rumo
