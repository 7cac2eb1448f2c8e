// A small file read whole: none, its bytes up to the limit, and a FIFO in
// its place read as empty at once.
#include "platform/utilities/read_small_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_dir.h"

namespace rumo {
namespace {

TEST(ReadSmallFile, NoneItsBytesOrNothingForWhatIsNoPlainFile) {
  test::TempDir dir;
  EXPECT_FALSE(ReadSmallFile(dir.File("none"), 10).has_value());
  test::WriteBytes(dir.File("file"), {1, 2, 3, 4, 5});
  EXPECT_EQ(ReadSmallFile(dir.File("file"), 10), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ReadSmallFile(dir.File("file"), 3), (std::vector<std::uint8_t>{1, 2, 3}))
      << "no more than the limit";
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  EXPECT_EQ(ReadSmallFile(dir.File("fifo"), 10), std::vector<std::uint8_t>()) << "and no wait for a writer";
}

}  // namespace
}  // namespace rumo
