#include "platform/utilities/program_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_dir.h"

namespace rumo {
namespace {

TEST(ProgramPath, DirectoryAndCapitalBaseNameWithoutResolvingLinks) {
  test::TempDir dir;
  const std::string bin = dir.File("rumo");
  std::ofstream(bin) << "#!/bin/sh\n";
  chmod(bin.c_str(), 0755);
  struct Case {
    const char* argv0;
    std::string path;
    std::string cwd;
    std::string directory;
    std::string baseName;
  };
  const auto cases = std::to_array<Case>({
      {"/opt/van/rumo", "", "/", "/opt/van/", "RUMO"},
      {"./x", "", "/home/u", "/home/u/", "X"},  // the folder, not "/home/u/./"
      {"bin/Rumo.exe", "", "/home/u/", "/home/u/bin/", "RUMO"},
      {"../van/./bin//rumo", "", "/home/u", "/home/van/bin/", "RUMO"},
      {"/opt/link/../van/rumo", "", "/", "/opt/van/", "RUMO"},    // as "cd .." goes, the link not followed
      {"rumo", "/nowhere:" + dir.Dir(), "/", dir.Dir(), "RUMO"},  // searched on PATH
      {"rumo", "/nowhere", "/cwd", "/cwd/", "RUMO"},              // not found: as if relative
  });
  for (const Case& c : cases) {
    const ProgramPath p = LocateProgram(c.argv0, c.path, c.cwd);
    EXPECT_EQ(p.directory, c.directory) << c.argv0;
    EXPECT_EQ(p.baseName, c.baseName) << c.argv0;
  }
}

// Run from a directory that was removed, a relative name resolves from /.
TEST(ProgramPath, AWorkingDirectoryThatIsGoneCountsAsTheRoot) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::string gone;
  {
    test::TempDir dir;
    gone = dir.Dir();
    std::filesystem::current_path(gone);
  }
  const ProgramPath p = LocateThisProgram("bin/rumo");
  std::filesystem::current_path(before);
  EXPECT_EQ(p.directory, "/bin/");
  EXPECT_EQ(p.baseName, "RUMO");
}

}  // namespace
}  // namespace rumo
