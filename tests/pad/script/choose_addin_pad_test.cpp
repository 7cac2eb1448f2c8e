/*
 * Tests the list of add-in PAD files and the menu that picks one of them by key. ListAddinPads is
 * checked directly for order, limits and descriptions; ChooseAddinPad is driven through Choose,
 * which queues the keys first because the menu reads them before it returns. The result is the
 * full path of the chosen file, or an empty string.
 */
#include "pad/script/choose_addin_pad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/utilities/sjis_text.h"
#include "temp_dir.h"
#include "widgets/widget_fixture.h"

namespace rumo {
namespace {

class AddinPadTest : public ::testing::Test, public WidgetFixture {
 protected:
  void Write(const std::string& name, const std::string& text) const {
    test::WriteBytes(dir.File(name), {text.begin(), text.end()});
  }
  [[nodiscard]] std::string Choose(const std::string& typed) {
    TypeLater(typed);
    return ChooseAddinPad(machine, dir.Dir());
  }
  static std::string Repeat(std::string_view key, int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += key;
    return keys;
  }
  // Numbers start at 100 so that name order equals number order: 12 files run from F100 to F111.
  void WriteNumbered(int n) const {
    for (int i = 0; i < n; ++i) {
      std::string name = "F";
      name += std::to_string(100 + i);
      std::string text = "pad ";
      text += std::to_string(i) + "\r\n";
      Write(name, text);
    }
  }

  test::TempDir dir;
};

TEST_F(AddinPadTest, ListsRegularFilesByNameWithTheirFirstLines) {
  Write("B.PAD", "second\r\nmore\r\n");
  Write("A.PAD", "first line of A");
  const std::string kana = Sjis("あ");
  Write("C.PAD", std::string(39, 'x') + kana + "\r\n");  // a character across byte 40 is left out
  Write("D.PAD", std::string(100, 'y'));
  Write(".A.PAD.swp", "hidden");
  std::filesystem::create_directory(dir.File("SUB"));
  const std::vector<AddinPadEntry> entries = ListAddinPads(dir.Dir());
  // The dot file and the directory SUB are left out, and the rest come sorted although B was
  // written before A.
  ASSERT_EQ(entries.size(), 4U);
  EXPECT_EQ(entries[0].name, "A.PAD");
  EXPECT_EQ(entries[0].description.Str(), "first line of A");
  EXPECT_EQ(entries[1].description.Str(), "second");
  // The kana takes two bytes, 39 + 2 = 41, so a plain cut at 40 would leave half a character.
  EXPECT_EQ(entries[2].description.Str(), std::string(39, 'x'));
  EXPECT_EQ(entries[3].description.Str(), std::string(40, 'y'));
}

TEST_F(AddinPadTest, KeepsTheFirst31Names) {
  WriteNumbered(40);
  const std::vector<AddinPadEntry> entries = ListAddinPads(dir.Dir());
  ASSERT_EQ(entries.size(), kAddinPadEntries);
  EXPECT_EQ(entries.front().name, "F100");
  EXPECT_EQ(entries.back().name, "F130");
}

TEST_F(AddinPadTest, ReturnGivesTheChosenFilesPath) {
  Write("A.PAD", "first");
  Write("B.PAD", "second");
  Write("C.PAD", "third");
  const Screen before = machine.screen;
  // The bar starts on A.PAD, so two steps down reach C.PAD.
  EXPECT_EQ(Choose(std::string(kKeyDown) + std::string(kKeyDown) + "\r"), dir.File("C.PAD"));
  // The bar covers the descriptions from column 17.
  EXPECT_TRUE(Shows(snapshot.shown, 3, 5, "A.PAD        :", kWhite));
  EXPECT_TRUE(Shows(snapshot.shown, 3, 6, "B.PAD        :second", kWhite));
  // Three files fill rows 5 to 7. A row is 54 wide: 14 columns for name and colon, 40 for the
  // description.
  EXPECT_TRUE(Shows(snapshot.shown, 3, 8, std::string(54, ' '), kWhite));
  EXPECT_EQ(machine.screen.text, before.text);
}

TEST_F(AddinPadTest, TheListScrollsAndStopsAtBothEnds) {
  WriteNumbered(12);
  EXPECT_EQ(Choose(Repeat(kKeyDown, 11) + "\r"), dir.File("F111"));
  // Steps past the end are dropped, not saved up: 15 downs stop at F111, and one up gives F110.
  EXPECT_EQ(Choose(Repeat(kKeyDown, 15) + std::string(kKeyUp) + "\r"), dir.File("F110"));
  // Back up past the top of the window: the window scrolls, then stops.
  EXPECT_EQ(Choose(Repeat(kKeyDown, 11) + Repeat(kKeyUp, 10) + "\r"), dir.File("F101"));
  EXPECT_EQ(Choose(Repeat(kKeyUp, 3) + "\r"), dir.File("F100"));
}

TEST_F(AddinPadTest, EscapeOrAnEmptyDirectoryGivesNothing) {
  Write("A.PAD", "first");
  // Escape gives nothing even after the bar has moved.
  EXPECT_EQ(Choose(std::string(kKeyDown) + std::string(kKeyEsc)), "");
  std::filesystem::remove(dir.File("A.PAD"));
  std::filesystem::create_directory(dir.File("SUB"));
  const Micros start = clock.Now();
  EXPECT_EQ(ChooseAddinPad(machine, dir.Dir()), "");
  EXPECT_EQ(clock.Now() - start, 150 * kMicrosPerTick);  // the message box's time, no key read
}

}  // namespace
}  // namespace rumo
