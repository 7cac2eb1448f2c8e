/*
 * Runs the directory settings on keys scheduled beforehand, then compares the configuration in
 * memory with the record in the file. The keys have to be queued before DirectorySettings is
 * called, ending with an Escape that leaves it. Memory starts with a real directory in every field
 * and the file with a zeroed record, so a test can tell a value that was written from one that was
 * only kept.
 */
#include "settings/directory_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/config_state.h"
#include "config/record_file.h"
#include "platform/utilities/sjis_text.h"
#include "temp_dir.h"
#include "widgets/widget_fixture.h"

namespace rumo {
namespace {

class DirectorySettingsTest : public ::testing::Test, public WidgetFixture {
 protected:
  // The file gets a full record of zeros, so that record 0 can be read before the dialogue has
  // ever written one. All six directories start as home, which exists.
  DirectorySettingsTest() {
    state.files.cfg = home.File("RUMO.CFG");
    test::WriteBytes(state.files.cfg, std::vector<unsigned char>(ConfigRecord::kSize));
    for (auto* d : {&state.config.logDir, &state.config.downDir, &state.config.upDir, &state.config.telDir,
                    &state.config.wallDir, &state.config.addinPadDir}) {
      *d = home.Dir();
    }
  }
  // The line editor flushes the type-ahead when it ends.
  void EscapeAfterTheEdit() { keys.TypeAt(clock.Now() + 2 * kSecond, kKeyEsc); }
  [[nodiscard]] ConfigRecord OnDisk() const { return ReadRecordAt<ConfigRecord>(state.files.cfg, 0); }

  test::TempDir home;
  test::TempDir other;
  ConfigState state;
};

// The directory is made first because a missing one is refused. Five downs lead from row 1 to row
// 6, and the upload directory is checked to show that the other rows were not touched.
TEST_F(DirectorySettingsTest, ADirectoryTypedWithoutItsSlashIsStoredWithOneAndWritten) {
  std::filesystem::create_directory(other.File("Mixed"));
  const std::string typed = other.File("Mixed");
  // Row 6, the Addin PAD directory: CLR empties the field before the typing.
  TypeLater(std::string(kKeyDown) + std::string(kKeyDown) + std::string(kKeyDown) + std::string(kKeyDown) +
            std::string(kKeyDown) + "\r" + std::string(kKeyClr) + typed + "\r");
  EscapeAfterTheEdit();
  DirectorySettings(machine, state);
  EXPECT_EQ(state.config.addinPadDir.Str(), typed + "/");  // the case kept
  EXPECT_EQ(OnDisk().addinPadDir.Str(), typed + "/");
  EXPECT_EQ(state.config.upDir.Str(), home.Dir());
}

// The path goes into a and b, back to a, into b again and stays there, so other/a/b with one final
// slash is left. The log directory is row 1 and needs no down key.
TEST_F(DirectorySettingsTest, ADirectoryIsStoredInItsNormalForm) {
  std::filesystem::create_directories(other.File("a/b"));
  TypeLater("\r" + std::string(kKeyClr) + other.Dir() + "./a//b/../b/." + "\r");
  EscapeAfterTheEdit();
  DirectorySettings(machine, state);
  EXPECT_EQ(state.config.logDir.Str(), other.File("a/b") + "/");
  EXPECT_EQ(OnDisk().logDir.Str(), other.File("a/b") + "/");
}

TEST_F(DirectorySettingsTest, ADirectoryThatCannotBeWrittenKeepsTheOldValue) {
  std::string typed = "\r";
  typed += std::string(kKeyClr) + other.File("missing") + "\r";
  TypeLater(typed);
  EscapeAfterTheEdit();
  DirectorySettings(machine, state);
  EXPECT_EQ(state.config.logDir.Str(), home.Dir());
  EXPECT_EQ(OnDisk().logDir.Str(), "");  // never written
  const std::string message = Sjis("ディレクトリ設定が出来ません");
  // The message is centred on row 12. Its length in Shift-JIS bytes serves as its width, as each
  // of these characters takes two bytes and two columns.
  EXPECT_TRUE(
      Shows(snapshot.shown, (kScreenColumns - static_cast<int>(message.size())) / 2, 12, message, kWhite));
}

}  // namespace
}  // namespace rumo
