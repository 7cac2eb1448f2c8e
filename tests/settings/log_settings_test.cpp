// The global log's name pattern as the log settings store it: tested where
// the calls will open the log, a folder kept as typed.
#include "settings/log_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace rumo {
namespace {

// The folders LOG and Old exist while NONE and Gone are never made, so a refusal comes from the
// missing folder and not from the name.
TEST(GlobalLogPatternSetting, IsStoredOnlyWhereALogCanBeMade) {
  const test::TempDir home;
  std::filesystem::create_directories(home.File("LOG"));
  std::filesystem::create_directories(home.File("Old"));
  const std::string logDir = home.Dir() + "LOG/";
  struct Case {
    const char* what;
    std::string typed;
    // Counts only for a bare name: the case with the missing folder Gone is refused although this
    // directory exists.
    std::string logDir;
    std::optional<std::string> stored;
  };
  // Only the file name is put in capitals, since a changed folder name could point to another
  // directory: Old/g$h.log becomes Old/G$H.LOG. A folder alone and an empty text hold no file name
  // and give no pattern.
  const std::vector<Case> cases = {
      {"a name, in capitals", "van$m$d.log", logDir, "VAN$M$D.LOG"},
      {"a name where the LOG directory is missing", "van$m$d.log", home.Dir() + "NONE/", std::nullopt},
      {"a folder keeps its case", home.File("Old") + "/g$h.log", logDir, home.File("Old") + "/G$H.LOG"},
      {"a folder that is missing", home.File("Gone") + "/g$h.log", logDir, std::nullopt},
      {"a folder only", home.File("Old") + "/", logDir, std::nullopt},
      {"nothing", "", logDir, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(UsableLogPattern(c.typed, c.logDir), c.stored);
  }
  EXPECT_TRUE(std::filesystem::is_empty(home.File("LOG"))) << "the test file is erased again";
  EXPECT_TRUE(std::filesystem::is_empty(home.File("Old")));
}

}  // namespace
}  // namespace rumo
