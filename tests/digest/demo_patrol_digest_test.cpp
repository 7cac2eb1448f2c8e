// The digest of the demo's patrol: the demo home's pattern 1 run from the
// run menu against the demo host in process, on the virtual clock, and the
// page and index it leaves in DIGEST/. With RUMO_KEEP_DIGEST naming a folder,
// the home of the first patrol is copied there for the browser test.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/load_configuration.h"
#include "host/host_data_file.h"
#include "line/call_fixture.h"
#include "line/vanhost_line.h"
#include "pad/run/pad_step.h"
#include "patrol/run/stored_pattern_run.h"

namespace rumo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNumber = "0399990000";

struct DemoPatrolDigest : ::testing::Test, CallFixture {
  DemoPatrolDigest() {
    fs::create_directories(home);
    const std::string command = "env -u RUMO_PASSWORD_KEY " + std::string(RUMO_DEMO_HOME) + " " + home + " " +
                                std::string(kNumber) + " RUM00002 wakaba >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    CapturedConsole quiet;
    LoadConfiguration(program.config, ProgramPath{home, "RUMO"}, MachineSettings{}, quiet);
    program.config.config.minFreeKb = 0;
    program.padStep = &RunPadStep;
    machine.line.backend = &line.modem;
    OpenLine(machine.line);
    program.call.carrierPresent = false;
  }

  void Patrol() { RunStoredPattern(program, keys, clock.Now()); }

  // The digest pages in DIGEST/, index.html left out, in name order.
  [[nodiscard]] std::vector<std::string> Pages() const {
    std::vector<std::string> pages;
    if (!fs::is_directory(digestDir)) return pages;
    for (const auto& entry : fs::directory_iterator(digestDir)) {
      if (entry.path().filename() != "index.html") pages.push_back(entry.path().filename().string());
    }
    std::ranges::sort(pages);
    return pages;
  }
  [[nodiscard]] static std::string Text(const std::string& path) {
    const auto bytes = test::ReadBytes(path);
    return {bytes.begin(), bytes.end()};
  }

  std::string home = dir.Dir() + "HOME/";
  std::string digestDir = home + "DIGEST/";
  VanhostLine line{kNumber, host::LoadHostData(RUMO_DEMO_DATA)};
};

TEST_F(DemoPatrolDigest, ThePageHoldsWhatThePatrolReadGroupedByServiceAndRoom) {
  Patrol();
  ASSERT_FALSE(program.call.carrierPresent) << "the pattern logs out";
  const std::vector<std::string> pages = Pages();
  ASSERT_EQ(pages.size(), 1U);
  EXPECT_TRUE(pages[0].starts_with("19950304-09")) << pages[0];
  const std::string page = Text(digestDir + pages[0]);

  // Services in the order the patrol read them, then the other files.
  const std::vector<std::string> inOrder = {
      "<h2>パソコン通信ソフト研究会</h2>",
      "<h3>フォーラム 1 自動巡回ソフト</h3>",
      "はじめまして",
      "ＰＡＤから",  // the PAD step's posting, read back by the visit
      "<h3>フォーラム 3-1 機種別 ＰＣ－９８０１</h3>",
      "<h3>電子会議室 1 定例会議</h3>",
      "<h2>鉄道写真館</h2>",
      "<h2>DENGON</h2>",
      "<h3>掲示板</h3>",
      "<h2>C0001</h2>",
      "<h2>PCSOFT.TXT</h2>",  // the PAD step's download of room 1
      "<h2>メール</h2>",
      "議事録のファイル",
      "<a href=\"../DOWN/GIJIROKU.TXT\">GIJIROKU.TXT</a>",
      "<a href=\"../DOWN/PADSAMP.PAD\">PADSAMP.PAD</a>",
      "<h2>課金情報</h2>",
      "93/01",
      "<h2>通信記録</h2>",
      "<td>1995/03/04 09:05:",
      "<h2>お知らせ</h2>",
  };
  std::size_t at = 0;
  for (const std::string& text : inOrder) {
    const std::size_t found = page.find(text, at);
    ASSERT_NE(found, std::string::npos) << text << " after byte " << at;
    at = found + text.size();
  }
  EXPECT_TRUE(fs::exists(home + "DOWN/GIJIROKU.TXT")) << "the link's file";

  struct stat st {};
  ASSERT_EQ(::stat((digestDir + pages[0]).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600) << "the page holds the user's mail";
  EXPECT_NE(Text(digestDir + "index.html").find("<a href=\"" + pages[0] + "\">1995/03/04 09:"),
            std::string::npos);

  if (const char* keep = std::getenv("RUMO_KEEP_DIGEST")) {
    fs::copy(home, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
}

TEST_F(DemoPatrolDigest, TheNextPatrolsPageHoldsOnlyWhatIsNewAndTheIndexListsItFirst) {
  Patrol();
  Patrol();
  const std::vector<std::string> pages = Pages();
  ASSERT_EQ(pages.size(), 2U);
  const std::string index = Text(digestDir + "index.html");
  // Names sort by the minute; a second page of the same minute is "-2".
  const std::string second = pages[0].size() > pages[1].size() ? pages[0] : pages[1];
  const std::string first = second == pages[0] ? pages[1] : pages[0];
  EXPECT_LT(index.find(second), index.find(first));

  const std::string page = Text(digestDir + second);
  EXPECT_EQ(page.find("はじめまして"), std::string::npos) << "read by the first patrol";
  EXPECT_EQ(page.find("議事録のファイル"), std::string::npos) << "read and deleted by the first patrol";
  EXPECT_NE(page.find("93/01"), std::string::npos) << "the billing is read on every patrol";
  EXPECT_NE(page.find("<h2>通信記録</h2>"), std::string::npos);
}

TEST_F(DemoPatrolDigest, TurnedOffThePatrolWritesNoDigest) {
  program.run.writeDigest = false;
  Patrol();
  EXPECT_FALSE(fs::exists(digestDir));
  EXPECT_TRUE(program.ledger.Entries().empty());
}

}  // namespace
}  // namespace rumo
