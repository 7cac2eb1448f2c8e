// RUMO.HOX: the fields at their offsets, a missing file as the defaults
// (and not created), records never written as the defaults, a later
// version's spare bytes kept through a write, a short file as fatal.
#include "config/host_extras.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "config/record_file.h"
#include "platform/utilities/fatal_error.h"
#include "temp_dir.h"

namespace rumo {
namespace {

// Gives a test its own directory and a state whose RUMO.HOX path points into it. Only the path is
// set; the file does not exist until a test writes it.
struct ExtrasWorld {
  ExtrasWorld() { state.files.hox = dir.File("RUMO.HOX"); }
  test::TempDir dir;
  ConfigState state;
};

TEST(HostExtras, TheCapAndTheVersionLandAtTheirOffsets) {
  HostExtraRecord record;
  // Two different bytes, to show the order: the low byte 0x34 lands at offset 2 and the high byte
  // 0x12 at 3.
  record.feeCap = 0x1234;
  record.spare[0] = 0xAB;
  const auto bytes = Serialize(record);
  EXPECT_EQ(bytes[0], HostExtraRecord::kVersion);
  EXPECT_EQ(bytes[2], 0x34);
  EXPECT_EQ(bytes[3], 0x12);
  EXPECT_EQ(bytes[4], 0xAB);
  EXPECT_EQ(Serialize(Deserialize<HostExtraRecord>(bytes)), bytes);
}

TEST(HostExtras, AMissingFileIsTheDefaultsAndIsNotCreated) {
  ExtrasWorld world;
  // Set beforehand so that the load must put the default back, not merely leave the record alone.
  world.state.hostExtras[3].feeCap = 500;
  LoadHostExtras(world.state);
  for (const HostExtraRecord& r : world.state.hostExtras) EXPECT_EQ(r.feeCap, 0);
  EXPECT_FALSE(std::filesystem::exists(world.state.files.hox));
}

TEST(HostExtras, WrittenWholeAndReadBackWithWhatALaterVersionKeeps) {
  ExtrasWorld world;
  world.state.hostExtras[2].feeCap = 300;
  world.state.hostExtras[2].version = 2;  // a later program's record
  world.state.hostExtras[2].spare[5] = 7;
  WriteHostExtras(world.state);
  EXPECT_EQ(std::filesystem::file_size(world.state.files.hox), kAccessPoints * HostExtraRecord::kSize);

  // A second state with only the path copied, so the values checked below can come from nowhere
  // but the file.
  ConfigState again;
  again.files.hox = world.state.files.hox;
  LoadHostExtras(again);
  EXPECT_EQ(again.hostExtras[2].feeCap, 300);
  EXPECT_EQ(again.hostExtras[2].spare[5], 7);
  WriteHostExtras(again);
  LoadHostExtras(again);
  // The later version number must survive the rewrite too, not be lowered to this program's
  // kVersion.
  EXPECT_EQ(again.hostExtras[2].version, 2);
  EXPECT_EQ(again.hostExtras[2].spare[5], 7) << "kept through this program's write";
}

TEST(HostExtras, ARecordNeverWrittenReadsAsTheDefaults) {
  ExtrasWorld world;
  RecordFile file = RecordFile::Create(world.state.files.hox);
  const std::vector<std::uint8_t> zeros(kAccessPoints * HostExtraRecord::kSize, 0);
  file.Write(0, zeros);
  file.Close();
  LoadHostExtras(world.state);
  // The stored version was 0; reading kVersion here shows that the zeroed record was replaced by
  // the defaults.
  EXPECT_EQ(world.state.hostExtras[0].version, HostExtraRecord::kVersion);
}

TEST(HostExtras, AShortFileEndsTheProgram) {
  ExtrasWorld world;
  WriteHostExtras(world.state);
  // Five whole records and three bytes of the sixth. Unlike a missing file, this must not fall
  // back to the defaults.
  std::filesystem::resize_file(world.state.files.hox, 5 * HostExtraRecord::kSize + 3);
  EXPECT_EXIT(LoadHostExtras(world.state), ::testing::ExitedWithCode(kDiskReadError), "RUMO.HOX");
}

}  // namespace
}  // namespace rumo
