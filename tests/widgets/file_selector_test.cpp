/*
 * Runs the file selector on scripted keys over a temporary directory tree and checks the path it
 * returns and the screens it draws. The keys are queued with their times first, then SelectFile
 * runs to a choice or to ESC, and only then is the result looked at, either in the fixture's last
 * screen or in a display that keeps every frame. A directory source stands between the selector
 * and the host, so that drives and unreadable folders can be had on any machine. The remaining
 * tests call the host's own directory listing and the twelve-column name formatting directly,
 * without a selector.
 */
#include "widgets/file_selector.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/utilities/sjis_text.h"
#include "temp_dir.h"
#include "unprivileged.h"
#include "widgets/shown_file_name.h"
#include "widgets/widget_fixture.h"

namespace rumo {
namespace {

// Roll up goes on to the next page and roll down back to the one before, as the page 1 cases in
// the table below show.
constexpr std::string_view kRollUp = "\x1b[5~";    // PageUp
constexpr std::string_view kRollDown = "\x1b[6~";  // PageDown

// The host's directories, with drives C: and D: as folders of a test tree
// and any folder named "locked" unreadable (the tests may run as root).
class TestDirectories final : public DirectorySource {
 public:
  // The path must end in a slash, since the drive letter is appended to it directly.
  explicit TestDirectories(std::string drives) : root_(std::move(drives)) {}
  [[nodiscard]] DirectoryListing Read(const std::string& dir) const override {
    // The match needs the trailing slash: "x/locked" without it would be read from the host like
    // any other directory.
    if (dir.ends_with("/locked/")) return {};
    return host_.Read(dir);
  }
  [[nodiscard]] std::optional<std::string> DriveRoot(char letter) const override {
    // Only capitals name a drive here, so the case that types a small c passes only if the letter
    // is made a capital before it is looked up.
    if (letter == 'C' || letter == 'D') return root_ + letter + "/";
    return std::nullopt;
  }
  [[nodiscard]] char DriveOf(const std::string& dir) const override {
    // Whatever lies outside the D tree counts as C:, the main test tree included. That is why the
    // drive question asked from root shows [C].
    return dir.starts_with(root_ + "D/") ? 'D' : 'C';
  }

 private:
  std::string root_;
  HostDirectories host_;
};

// Every screen shown, so that a message box that came and went is seen.
class FramesDisplay final : public Display {
 public:
  // Stores a copy of the screen, so that drawing done later does not change the frames already
  // kept.
  void Render(const Screen& screen) override { frames.push_back(screen); }
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}
  [[nodiscard]] bool EverShown(int x, int y, std::string_view sjis, int colour) const {
    for (const Screen& frame : frames) {
      // Text and colour must match in one and the same frame; parts spread over several frames do
      // not add up to a match.
      if (WidgetFixture::Shows(frame, x, y, sjis, colour)) return true;
    }
    return false;
  }
  std::vector<Screen> frames;
};

// The stream is a temporary, closed at the end of the statement, so the file is complete before
// the next line runs. The directory must exist already, as a failed open is not reported.
void Touch(const std::string& path) { std::ofstream(path) << "x"; }

// The one-byte characters of cells x .. x + n - 1 of row y, whatever their attributes.
std::string TextAt(const Screen& screen, int x, int y, int n) {
  std::string text;
  // The low byte of the cell's word is the character, which holds for one-byte characters only.
  for (int i = 0; i < n; ++i) text += static_cast<char>(screen.text[y * kScreenColumns + x + i] & 0xFF);
  return text;
}

// root: ".", "..", Alpha.TXT, beta.txt, big/, exact/, locked/, sub/, zeta
//   big/: ".", "..", f00 .. f60, zz/ (64 entries; zz is number 63)
//   exact/: ".", "..", e00 .. e42 (45 entries)
//   sub/: ".", "..", deeper/, inner.dat
// and elsewhere the drives C: and D:, each ".", "..", and cfile or dfile.
class FileSelectorTest : public ::testing::Test, public WidgetFixture {
 protected:
  FileSelectorTest() {
    namespace fs = std::filesystem;
    Touch(root + "Alpha.TXT");
    Touch(root + "beta.txt");
    Touch(root + "zeta");
    // Parents stand before their children in the list, because create_directory makes one level
    // only. The files below need these directories in turn.
    for (const char* d : {"big", "big/zz", "exact", "locked", "sub", "sub/deeper"})
      fs::create_directory(root + d);
    fs::create_directory(drives + "C");
    fs::create_directory(drives + "D");
    // 61 files with ".", ".." and zz make 64 entries: a full page of 45 in the small layout and 19
    // on page 1, which starts at entry 45, f43.
    for (int i = 0; i <= 60; ++i) Touch(root + "big/f" + Two(i));
    // 43 files and the two dot entries fill one small page exactly, the edge at which a second,
    // empty page could wrongly appear.
    for (int i = 0; i <= 42; ++i) Touch(root + "exact/e" + Two(i));
    Touch(root + "sub/inner.dat");
    Touch(drives + "C/cfile");
    Touch(drives + "D/dfile");
  }

  static std::string Two(int n) {
    // The leading zero makes byte order agree with number order: f02 sorts before f10, where f2
    // would sort after it.
    std::string digits = n < 10 ? "0" : "";
    digits += std::to_string(n);
    return digits;
  }

  // Each key a second after the one before, so that ESC is never taken for
  // the start of a sequence.
  void TypeKeys(const std::vector<std::string_view>& typed) {
    // typedAt is moved on before it is used, so the first key comes at one second, and a later
    // call continues after the keys of the earlier one.
    for (const std::string_view key : typed) keys.TypeAt(typedAt += kSecond, key);
  }

  // The keys and an ESC, so that a selection that went wrong still ends.
  std::string Select(const SelectorLayout& layout, const std::vector<std::string_view>& typed) {
    // Everything is queued before SelectFile is called, since the call does not return until the
    // selection is over. A script that makes its choice leaves the ESC unread.
    TypeKeys(typed);
    TypeKeys({kKeyEsc});
    return SelectFile(machine, directories, layout, root, true);
  }

  // The order of these members matters: they are initialised from top to bottom, root from dir,
  // drives from drivesDir and directories from drives. The drives have a temporary directory of
  // their own, so that they do not appear in the listing of root.
  test::TempDir dir;
  std::string root = dir.Dir();
  test::TempDir drivesDir;
  std::string drives = drivesDir.Dir();
  TestDirectories directories{drives};
  Micros typedAt = 0;
};

struct SelectCase {
  const char* name;
  SelectorLayout layout;
  std::vector<std::string_view> keys;
  std::string chosen;  // from the tree's root, or "@" and from the drives'; empty for nothing
};

// GoogleTest finds this through the type's namespace and prints the case's name for the parameter
// instead of its raw bytes.
void PrintTo(const SelectCase& c, std::ostream* out) { *out << c.name; }

// The views do not own their text, so the key must outlive the list; the key constants and
// literals used here do.
std::vector<std::string_view> Times(std::string_view key, int n) {
  std::vector<std::string_view> keys(static_cast<std::size_t>(n), key);
  return keys;
}

std::vector<std::string_view> Join(std::initializer_list<std::vector<std::string_view>> parts) {
  std::vector<std::string_view> keys;
  for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

// GoogleTest builds a new fixture for each case, so every script starts with a fresh tree and with
// typedAt at 0.
class FileSelectorKeys : public FileSelectorTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(FileSelectorKeys, ChooseTheFileUnderTheCursor) {
  const SelectCase& c = GetParam();
  const std::string chosen = Select(c.layout, c.keys);
  // An expected "@C/cfile" becomes the drives' path followed by "C/cfile", and "beta.txt" the
  // root's path followed by "beta.txt". An empty one stays empty and is not taken for the root
  // itself.
  const std::string expected = c.chosen.empty()            ? ""
                               : c.chosen.starts_with("@") ? drives + c.chosen.substr(1)
                                                           : root + c.chosen;
  EXPECT_EQ(chosen, expected);
}

// A page has three columns of 15 places, numbered down each column in turn, so left and right move
// the cursor by 15.
const SelectorLayout kSmall = kSmallSelector;
// Its columns are 21 places high: zz, entry 63 of big/, stands at the top of the fourth column,
// and one step left of it is entry 42, f40.
const SelectorLayout kLarge = kLargeSelector;

// To follow a script, count entries from 0: in root "." is 0, big 4, locked 6, sub 7 and zeta 8.
// The cursor starts on 0, but on 1 after a directory is entered with Return. So Left in big/ goes
// from 1 to 31, which is f29. After a roll up the cursor is on the page's first place: Right and
// three Downs reach place 18, zz, and after the return from it one more Down wraps to place 0,
// f43. In the last case two Downs lead from 6 to 8, so the message uses up no key.
INSTANTIATE_TEST_SUITE_P(
    Table, FileSelectorKeys,
    ::testing::Values(
        SelectCase{"Return on a file gives its full path", kSmall, Join({Times(kKeyDown, 2), {"\r"}}),
                   "Alpha.TXT"},
        SelectCase{"ESC chooses nothing", kSmall, {kKeyDown}, ""},
        SelectCase{"Return on a directory enters it, the cursor on its parent entry", kSmall,
                   Join({Times(kKeyDown, 7), {"\r"}, Times(kKeyDown, 2), {"\r"}}), "sub/inner.dat"},
        SelectCase{"Return on . reads the directory again, the cursor on row 1",
                   kSmall,
                   {"\r", kKeyDown, kKeyDown, "\r"},
                   "beta.txt"},
        SelectCase{"up on the first entry goes to the last", kSmall, {kKeyUp, "\r"}, "zeta"},
        SelectCase{"down on the last entry goes back to the first", kSmall,
                   Join({{kKeyUp}, Times(kKeyDown, 3), {"\r"}}), "Alpha.TXT"},
        SelectCase{"BS goes up onto the directory come from", kSmall,
                   Join({Times(kKeyDown, 7), {"\r", kKeyBs, kKeyDown, "\r"}}), "zeta"},
        SelectCase{"Return on .. goes up onto the directory come from", kSmall,
                   Join({Times(kKeyDown, 7), {"\r", "\r", kKeyDown, "\r"}}), "zeta"},
        SelectCase{"right to an empty place goes back to column 0", kSmall,
                   Join({Times(kKeyDown, 4), {"\r", kKeyUp, kKeyRight, kKeyRight, kKeyDown, "\r"}}),
                   "big/f29"},
        SelectCase{"left from column 0 goes to the last full column", kSmall,
                   Join({Times(kKeyDown, 4), {"\r", kKeyLeft, "\r"}}), "big/f29"},
        SelectCase{"roll up to page 1, up from a page 1 subdirectory onto it, down past the last entry",
                   kSmall,
                   Join({Times(kKeyDown, 4),
                         {"\r", kRollUp, kKeyRight},
                         Times(kKeyDown, 3),
                         {"\r", kKeyBs, kKeyDown, "\r"}}),
                   "big/f43"},
        SelectCase{"roll up on the last page does nothing", kSmall,
                   Join({Times(kKeyDown, 4), {"\r", kRollUp, kRollUp, kKeyDown, "\r"}}), "big/f44"},
        SelectCase{"roll down goes back to page 0", kSmall,
                   Join({Times(kKeyDown, 4), {"\r", kRollUp, kRollDown, kKeyDown, kKeyDown, "\r"}}),
                   "big/f00"},
        SelectCase{"45 entries are one page", kSmall,
                   Join({Times(kKeyDown, 5), {"\r", kRollUp, kKeyDown, "\r"}}), "exact/e00"},
        SelectCase{"up from a subdirectory in the large layout", kLarge,
                   Join({Times(kKeyDown, 4),
                         {"\r", kKeyUp, kKeyRight, kKeyRight, kKeyRight, "\r", kKeyBs, kKeyLeft, "\r"}}),
                   "big/f40"},
        SelectCase{"L then c lists drive C:", kSmall, Join({{"L", "c"}, Times(kKeyDown, 2), {"\r"}}),
                   "@C/cfile"},
        SelectCase{"l then D lists drive D:", kSmall, Join({{"l", "D"}, Times(kKeyDown, 2), {"\r"}}),
                   "@D/dfile"},
        SelectCase{"L then a digit lists the directory again", kSmall,
                   Join({Times(kKeyDown, 7), {"\r", "L", "1"}, Times(kKeyDown, 3), {"\r"}}), "sub/inner.dat"},
        SelectCase{"L then a letter that names no drive keeps the directory", kSmall,
                   Join({{"L", "x"}, Times(kKeyDown, 2), {"\r"}}), "Alpha.TXT"},
        SelectCase{"a directory that cannot be read is not entered", kSmall,
                   Join({Times(kKeyDown, 6), {"\r", kKeyDown, kKeyDown, "\r"}}), "zeta"}));

TEST_F(FileSelectorTest, DrawsEveryPlaceOfThePageInItsColour) {
  TypeKeys({kKeyEsc});
  EXPECT_EQ(SelectFile(machine, directories, kSmallSelector, root, true), "");
  const Screen& shown = snapshot.shown;
  // The frame from column 36, row 5 to column 79, row 21.
  EXPECT_EQ(shown.text[5 * kScreenColumns + 36], 0x9C);
  EXPECT_EQ(shown.text[21 * kScreenColumns + 79], 0x9F);
  // Entry n of the first column stands on row 6 + n: the parent on 7, Alpha.TXT on 8, big on 10
  // and zeta on 14.
  EXPECT_TRUE(Shows(shown, 37, 7, Sjis(" 親 ﾃﾞｨﾚｸﾄﾘ "), kDirectoryColour));
  EXPECT_TRUE(Shows(shown, 37, 8, "Alpha   .TXT", kFileColour));
  EXPECT_TRUE(Shows(shown, 37, 10, "big         ", kDirectoryColour));
  EXPECT_TRUE(Shows(shown, 37, 14, "zeta        ", kFileColour));
  // Row 15 is the place after the last entry, and column 52 is the top of the second column. Empty
  // places are blanks in colour 0.
  EXPECT_TRUE(Shows(shown, 37, 15, std::string(12, ' '), 0));
  EXPECT_TRUE(Shows(shown, 52, 6, std::string(12, ' '), 0));
  // The cursor's bar on the first entry, 12 cells, reverse in its colour.
  EXPECT_EQ(Attribute(shown, 37, 6), ColourAttribute(kDirectoryColour) | kAttrReverse);
  // The bar's last cell is 37 + 11 = 48, and the next one must be plain.
  EXPECT_EQ(Attribute(shown, 48, 6), ColourAttribute(kDirectoryColour) | kAttrReverse);
  EXPECT_EQ(Attribute(shown, 49, 6) & kAttrReverse, 0);
}

TEST_F(FileSelectorTest, CapitalsOffShowsSmallLettersButGivesTheNameAsItIs) {
  TypeKeys({kKeyDown, kKeyDown, "\r"});
  const std::string chosen = SelectFile(machine, directories, kSmallSelector, root, false);
  EXPECT_EQ(chosen, root + "Alpha.TXT");
  // Only the display is in small letters; the path compared above keeps the letters of the file's
  // name, or it would not open on a host that tells them apart.
  EXPECT_EQ(TextAt(snapshot.shown, 37, 8, 12), "alpha   .txt");
}

TEST_F(FileSelectorTest, GSwitchesCapitals) {
  TypeKeys({"g", kKeyEsc});
  EXPECT_EQ(SelectFile(machine, directories, kSmallSelector, root, false), "");
  // With capitals on, letters are shown as the name has them and small ones are not raised: Alpha,
  // not ALPHA.
  EXPECT_TRUE(Shows(snapshot.shown, 37, 8, "Alpha   .TXT", kFileColour));
}

TEST_F(FileSelectorTest, TheDriveQuestionNamesTheDriveShown) {
  FramesDisplay frames;
  machine.display = &frames;
  // The first question is answered with d, which lists D:, so the second must show [D]. The 1
  // names no drive and only ends that question, and the ESC then leaves the selector.
  TypeKeys({"L", "d", "L", "1", kKeyEsc});
  EXPECT_EQ(SelectFile(machine, directories, kSmallSelector, root, true), "");
  // The question is gone by the time SelectFile returns, so it has to be looked for in all the
  // frames.
  EXPECT_TRUE(frames.EverShown(54, 15, "Select Disk Drive = [C]", kWhite));
  EXPECT_TRUE(frames.EverShown(54, 15, "Select Disk Drive = [D]", kWhite));
  // The question's frame is gone again.
  EXPECT_TRUE(Shows(frames.frames.back(), 52, 14, std::string(12, ' '), 0));
}

TEST_F(FileSelectorTest, BsAtTheRootKeepsTheListingAndGoesToTheFirstEntry) {
  // Two Downs take the cursor to row 8 first; otherwise it would be on the first entry whether or
  // not BS moved it.
  TypeKeys({kKeyDown, kKeyDown, kKeyBs, kKeyEsc});
  EXPECT_EQ(SelectFile(machine, directories, kSmallSelector, "/", true), "");
  EXPECT_TRUE(Shows(snapshot.shown, 37, 7, Sjis(" 親 ﾃﾞｨﾚｸﾄﾘ "), kDirectoryColour));
  EXPECT_NE(Attribute(snapshot.shown, 37, 6) & kAttrReverse, 0);
}

TEST_F(FileSelectorTest, AnUnreadableDirectoryIsNamedInAMessage) {
  const std::string message = Sjis(" ディレクトリを読めません ");
  // The size in bytes serves as the width in columns, because a two-byte Shift-JIS character takes
  // two cells: 12 of them and two spaces make 26.
  const int x = (kScreenColumns - static_cast<int>(message.size())) / 2;
  {
    FramesDisplay frames;
    machine.display = &frames;
    // No key is queued here, so the call must return by itself when its starting directory cannot
    // be read.
    EXPECT_EQ(SelectFile(machine, directories, kSmallSelector, root + "locked/", true), "");
    EXPECT_TRUE(frames.EverShown(x, 12, message, kWhite));
    // Nothing else drawn: no selector frame.
    EXPECT_EQ(machine.screen.text[5 * kScreenColumns + 36], kBlankCode);
  }
  FramesDisplay frames;
  // The display of the block above is gone, so the machine must be given this one before anything
  // is drawn again. The new one also starts without the earlier message among its frames.
  machine.display = &frames;
  EXPECT_EQ(Select(kSmallSelector, Join({Times(kKeyDown, 6), {"\r"}})), "");
  EXPECT_TRUE(frames.EverShown(x, 12, message, kWhite));
}

TEST_F(FileSelectorTest, ARelativeStartIsTakenFromTheCurrentDirectory) {
  // The current directory belongs to the whole process, so it is put back before the check, and
  // later tests do not inherit it.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(root);
  // Three Downs reach inner.dat, entry 3, because a starting directory opens with the cursor on
  // "."; entered with Return, it would take two.
  TypeKeys({kKeyDown, kKeyDown, kKeyDown, "\r"});
  const std::string chosen = SelectFile(machine, directories, kSmallSelector, "sub", true);
  std::filesystem::current_path(before);
  EXPECT_EQ(chosen, root + "sub/inner.dat");
}

TEST(HostDirectories, ListDotEntriesFirstThenByBytesInTheirColours) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.File("Sub"));
  Touch(dir.File("b.txt"));
  Touch(dir.File("A.TXT"));
  Touch(dir.File(".hidden"));
  Touch(dir.File("!first"));
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  // The link is expected in the directory colour, so the colour comes from what a link points to.
  std::filesystem::create_directory_symlink(dir.File("Sub"), dir.File("linked"));
  const DirectoryListing listing = HostDirectories().Read(dir.Dir());
  ASSERT_TRUE(listing.readable);
  std::vector<std::pair<std::string, int>> got;
  for (const DirectoryEntry& e : listing.entries) got.emplace_back(e.name, e.colour);
  // By bytes alone "!first" would come before ".", as "!" is 0x21 and "." is 0x2E; the two dot
  // entries are put ahead of the sorting. Capitals sort before small letters, which places Sub
  // before b.txt.
  const std::vector<std::pair<std::string, int>> expected = {
      {".", kDirectoryColour},    {"..", kDirectoryColour},     {"!first", kFileColour},
      {".hidden", kHiddenColour}, {"A.TXT", kFileColour},       {"Sub", kDirectoryColour},
      {"b.txt", kFileColour},     {"linked", kDirectoryColour}, {"pipe", kSystemColour},
  };
  EXPECT_EQ(got, expected);
}

TEST(HostDirectories, KeepTheFirstFourHundredEntries) {
  test::TempDir dir;
  // The files are made in descending order, so a listing in order of creation would not pass.
  for (int i = 449; i >= 0; --i) {
    std::string name = "n";
    // Counting from 1000 gives every name four digits, so that byte order is number order.
    name += std::to_string(1000 + i);
    Touch(dir.File(name));
  }
  const DirectoryListing listing = HostDirectories().Read(dir.Dir());
  ASSERT_EQ(listing.entries.size(), kMaxListedEntries);
  EXPECT_EQ(listing.entries[0].name, ".");
  EXPECT_EQ(listing.entries[2].name, "n1000");
  // The two dot entries count towards the 400, which leaves 398 files, n1000 to n1397. The cut
  // must come after the sorting, or other names could be left.
  EXPECT_EQ(listing.entries.back().name, "n1397");
}

TEST(HostDirectories, ReadOnlyFilesAreGreen) {
  test::TempDir dir;
  ASSERT_TRUE(test::HandOver(dir.Dir()));
  // Root may write to a file whatever its mode, so the check runs as an ordinary user. The new
  // file is the last entry because the dot entries come first.
  const std::optional<std::uint8_t> colour = test::AsUnprivileged([&dir] {
    Touch(dir.File("ro"));
    chmod(dir.File("ro").c_str(), 0400);
    return HostDirectories().Read(dir.Dir()).entries.back().colour;
  });
  // An empty result means that the check did not run, which must fail the test and not be read as
  // a colour.
  ASSERT_TRUE(colour) << "the check could not run as an unprivileged user";
  EXPECT_EQ(*colour, kReadOnlyColour);
}

TEST(HostDirectories, AMissingDirectoryIsUnreadable) {
  EXPECT_FALSE(HostDirectories().Read("/no/such/dir/").readable);
  // The host has a single tree, which it gives as drive C:, and no root for A:.
  EXPECT_EQ(HostDirectories().DriveRoot('C'), "/");
  EXPECT_EQ(HostDirectories().DriveRoot('A'), std::nullopt);
}

struct NameCase {
  const char* name;
  std::string file;  // the host's bytes
  bool capitals;
  std::string shown;  // Shift-JIS, 12 columns
};

TEST(ShownFileName, FitsEveryNameInTwelveColumns) {
  // A name of up to 8 columns with an extension of up to 4, its dot included, is split at the last
  // dot: "a.tar.gz" gives "a.tar" padded to 8, then ".gz" padded to 4. Other names run on unsplit,
  // and past 12 columns they are cut and marked with "~". The cut never halves a character: five
  // two-byte ones take 10 columns, a sixth would leave no room for the mark, so "~" and a space
  // follow.
  const std::vector<NameCase> cases = {
      {"DOS name", "README.TXT", true, "README  .TXT"},
      {"no extension", "MAKEFILE", true, "MAKEFILE    "},
      {"short extension", "a.c", true, "a       .c  "},
      {"small letters", "README.TXT", false, "readme  .txt"},
      {"dot file", ".profile", true, ".profile    "},
      {"extension too long", "page.html", true, "page.html   "},
      {"long name cut with a mark", "averyverylongname.txt", true,
       "averyveryl"
       "o~"},
      {"two dots", "a.tar.gz", true, "a.tar   .gz "},
      {"UTF-8 name in Shift-JIS", "日本語.txt", true, Sjis("日本語  .txt")},
      {"long UTF-8 name cut before a character", "日本語のファイル名", true, Sjis("日本語のフ") + "~ "},
      {"a Shift-JIS name as it is", Sjis("漢字.TXT"), true, Sjis("漢字    .TXT")},
      {"second bytes are never made small", Sjis("ピ.TXT"), false, Sjis("ピ      .txt")},
      {"broken bytes and controls as ?", "a\x80\tb\xff", true, "a??b?       "},
      {"a lead byte without its second byte", "x\x82", true, "x?          "},
      {"this directory", ".", true, Sjis("このﾃﾞｨﾚｸﾄﾘ ")},
      {"the parent", "..", true, Sjis(" 親 ﾃﾞｨﾚｸﾄﾘ ")},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shown = ShownFileName(c.file, c.capitals);
    EXPECT_EQ(shown, c.shown);
    // Checked apart from the text, so that a row whose expected name is itself not 12 bytes long
    // fails too.
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(kShownNameWidth));
  }
}

}  // namespace
}  // namespace rumo
