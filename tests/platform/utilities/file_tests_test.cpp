/*
 * Checks the path helper and the probes that tell whether a file exists, a file can be used and a
 * directory can be written. Each fixture test works in its own temporary directory, removed
 * afterwards. The probes may create files to find their answer, so the tests also check that
 * nothing new stays behind and that existing contents survive. Permission cases run as an
 * unprivileged user, since the superuser would pass the checks they rely on.
 */
#include "platform/utilities/file_tests.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/utilities/utilities.h"  // the umbrella header compiles on its own
#include "unprivileged.h"

namespace rumo {
namespace {

namespace fs = std::filesystem;

class FileTests : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "rumo_file_tests_XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real directory name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern + "/";
  }
  void TearDown() override {
    std::error_code ignored;
    // A directory without owner permissions could not be emptied, so they are added back first.
    // Errors are ignored, as cleaning up must not fail a test.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir, ignored);
  }
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // next step.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir + name) << text; }
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::string dir;  // ends in "/"
};

TEST(AddBackslash, AppendsTheSeparatorOnce) {
  EXPECT_EQ(AddBackslash(""), "/");
  EXPECT_EQ(AddBackslash("A:"), "A:/");
  EXPECT_EQ(AddBackslash("/tmp"), "/tmp/");
  EXPECT_EQ(AddBackslash("/tmp/"), "/tmp/");
  EXPECT_EQ(AddBackslash("/"), "/");
  EXPECT_EQ(AddBackslash("a\\"), "a\\/");  // a backslash is an ordinary character here
}

TEST(AddBackslash, CutsAt127Characters) {
  // The separator takes the 127th and last place; a name of 127 characters leaves no room and
  // stays without one.
  EXPECT_EQ(AddBackslash(std::string(126, 'd')), std::string(126, 'd') + "/");
  EXPECT_EQ(AddBackslash(std::string(127, 'd')), std::string(127, 'd'));
  EXPECT_EQ(AddBackslash(std::string(126, 'd') + "/"), std::string(126, 'd') + "/");
  // The cut drops the separator at the end too.
  EXPECT_EQ(AddBackslash(std::string(300, 'd') + "/"), std::string(127, 'd'));
}

TEST_F(FileTests, FileExists) {
  Write("RUMO.CFG", "x");
  EXPECT_TRUE(FileExists(dir + "RUMO.CFG"));
  EXPECT_FALSE(FileExists(dir + "RUMO.HOS"));
  EXPECT_FALSE(FileExists(dir + "missing/RUMO.CFG"));
  EXPECT_FALSE(FileExists(dir));  // a directory is no file
  EXPECT_FALSE(FileExists(""));
}

TEST_F(FileTests, FileUsableLeavesNoTraceAndNeverReplacesAFile) {
  Write("PAD", "keep");
  EXPECT_TRUE(FileUsable(dir + "PAD"));
  EXPECT_EQ(Read(dir + "PAD"), "keep");

  EXPECT_TRUE(FileUsable(dir + "NEW.LOG"));
  EXPECT_FALSE(fs::exists(dir + "NEW.LOG"));

  EXPECT_FALSE(FileUsable(dir + "missing/NEW.LOG"));
  EXPECT_FALSE(FileUsable(dir + "PAD/NEW.LOG"));  // a file as directory
  EXPECT_FALSE(FileUsable(dir));
}

TEST_F(FileTests, FileUsableRefusesAnUnreadableFileWithoutTouchingIt) {
  struct Seen {
    bool exists, usable, kept;
  };
  // The unprivileged user must be able to create files in the directory.
  ASSERT_TRUE(test::HandOver(dir));
  const std::optional<Seen> seen = test::AsUnprivileged([this] {
    Write("SECRET", "keep");
    // Write permission alone: the file could be opened for writing, but not read.
    fs::permissions(dir + "SECRET", fs::perms::owner_write);
    Seen s{FileExists(dir + "SECRET"), FileUsable(dir + "SECRET"), false};
    // Reading must be allowed again before the contents can be compared.
    fs::permissions(dir + "SECRET", fs::perms::owner_read | fs::perms::owner_write);
    s.kept = Read(dir + "SECRET") == "keep";
    return s;
  });
  ASSERT_TRUE(seen) << "the check could not run as an unprivileged user";
  // A file that is there but cannot be read counts as missing.
  EXPECT_FALSE(seen->exists);
  EXPECT_FALSE(seen->usable);
  EXPECT_TRUE(seen->kept);
}

TEST_F(FileTests, DirWritable) {
  EXPECT_TRUE(DirWritable(dir));
  EXPECT_FALSE(fs::exists(dir + "((RUMO)).TMP"));

  // A test file left behind by an earlier run is taken over and erased.
  Write("((RUMO)).TMP", "old");
  EXPECT_TRUE(DirWritable(dir));
  EXPECT_FALSE(fs::exists(dir + "((RUMO)).TMP"));

  EXPECT_FALSE(DirWritable(dir + "missing/"));
  Write("FILE", "x");
  EXPECT_FALSE(DirWritable(dir + "FILE/"));  // a file as directory
  EXPECT_EQ(Read(dir + "FILE"), "x");
  // Without its last slash the path gets it back from AddBackslash, the form DirWritable is given
  // here.
  EXPECT_TRUE(DirWritable(AddBackslash(dir.substr(0, dir.size() - 1))));
}

TEST_F(FileTests, ReadOnlyDirIsNotWritable) {
  struct Seen {
    bool writable, usable;
  };
  ASSERT_TRUE(test::HandOver(dir));
  const std::optional<Seen> seen = test::AsUnprivileged([this] {
    fs::create_directory(dir + "ro");
    // Read and search stay allowed, so only the creation of a file can fail.
    fs::permissions(dir + "ro", fs::perms::owner_read | fs::perms::owner_exec);
    const Seen s{DirWritable(dir + "ro/"), FileUsable(dir + "ro/NEW.LOG")};
    fs::permissions(dir + "ro", fs::perms::owner_all);
    return s;
  });
  ASSERT_TRUE(seen) << "the check could not run as an unprivileged user";
  EXPECT_FALSE(seen->writable);
  EXPECT_FALSE(seen->usable);
}

}  // namespace
}  // namespace rumo
