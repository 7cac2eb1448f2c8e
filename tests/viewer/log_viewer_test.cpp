/*
 * Checks the log viewer from its main list down to the log of a single room. A test first lays out
 * service records, structure files and logs, then gives View a list of key strings. After(i) is
 * the screen once string i was taken and After(-1) the first one, so how the keys are grouped
 * decides which screens can be checked. Opened logs collect in runs as tool and path. Records
 * supply pointers and reading marks, while structure files supply names and pages.
 */
#include "viewer/log_viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/utilities/string_match.h"
#include "viewer/log_viewer_list.h"
#include "viewer/viewer_world.h"

namespace rumo {
namespace {

// Copies as std::string, so that several keys can be joined with + into one step.
const std::string kUp(kKeyUp);
const std::string kDown(kKeyDown);
const std::string kLeft(kKeyLeft);
const std::string kRight(kKeyRight);
const std::string kEsc(kKeyEsc);
// SHIFT with Return is typed as Shift-Tab followed by Return.
const std::string kShiftReturn = std::string(kShiftTab) + "\r";

class LogViewerTest : public ViewerWorld {
 protected:
  // Twenty services with codes S00 .. S19 in records 0..19: the main list
  // fills page 1 and has four entries on page 2.
  void TwentyServices() const {
    for (int n = 0; n < 20; ++n) {
      // A leading zero keeps each code three characters long.
      std::string code = n < 10 ? "S0" : "S";
      code += std::to_string(n);
      AddService(n, code, kSig);
    }
  }
};

TEST_F(LogViewerTest, ListsTheFixedLogsThenTheRegisteredServicesWithTheirTitles) {
  AddService(0, "ABCDEF", kSig);
  AddService(2, "NOFILE", kBbs);    // no structure file: named by its code
  AddService(3, "NONAME", kBbs);    // a file without a name: the same
  AddService(5, "EMPTY", kCircle);  // an empty name: the same
  Structure("NONAME", {"[@SERVICE=1,0,0,0,0]"});
  Structure("EMPTY", {"[@NAME=]", "[@SERVICE=1,0,0,0,0]"});
  Structure("ABCDEF", {"[@NAME=テストフォーラム]", "[@SERVICE=1,0,0,0,0]"});
  const std::vector<ViewerEntry> entries = BuildViewerList(program);
  // Four fixed logs and four services. The fixed ones take indices 0 to 3, so the services start
  // at 4.
  ASSERT_EQ(entries.size(), 8U);
  EXPECT_EQ(entries[3].code.Str(), "GLOVAL");
  EXPECT_EQ(entries[4].name.Str(), Sjis("テストフォーラム"));
  EXPECT_EQ(entries[4].recordNumber, 0);
  EXPECT_EQ(entries[5].name.Str(), "NOFILE");
  // The list closes the gaps between records, while recordNumber keeps the place in the file:
  // record 2 is the second service and sits at index 5.
  EXPECT_EQ(entries[5].recordNumber, 2);
  EXPECT_EQ(entries[6].name.Str(), "NONAME");
  EXPECT_EQ(entries[7].name.Str(), "EMPTY");

  View({kEsc});
  const Screen& shown = After(-1);
  // Entry i is on row i + 2, with 50 cells of name from column 5 and 20 cells of code from column
  // 56.
  EXPECT_TRUE(ShowsText(shown, 5, 2, PadRight(Sjis("お知らせ"), 50).Str()));
  EXPECT_TRUE(ShowsText(shown, 56, 2, PadRight("NEWS", 20).Str()));
  EXPECT_TRUE(ShowsText(shown, 5, 5, Sjis("グローバルログ")));
  EXPECT_TRUE(ShowsText(shown, 5, 6, Sjis("テストフォーラム")));
  EXPECT_TRUE(ShowsText(shown, 5, 7, PadRight("NOFILE", 50).Str()));
  EXPECT_TRUE(ShowsText(shown, 56, 7, PadRight("NOFILE", 20).Str()));
  // Row 10 would be entry 8, the first one that does not exist.
  EXPECT_TRUE(ShowsText(shown, 5, 10, std::string(50, ' ')));
  EXPECT_EQ(HighlightedRow(shown), 0);
}

TEST_F(LogViewerTest, TheHighlightStaysOnFilledRowsAndPagesOnlyToFilledPages) {
  TwentyServices();  // 24 entries: page 1 full, page 2 rows 0..3
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int page;  // 1-based, as shown
    int row;
  };
  // A page has 20 rows, so Up from row 0 wraps to row 19. On page 2 only rows 0 to 3 are filled:
  // Up would land on the empty row 19 and goes to row 0 instead, and a fifth Down would leave row
  // 3 for an empty row and stays.
  const std::vector<Case> cases = {
      {"up from the first row of a full page wraps to the last", {kUp}, 1, 19},
      {"down from the last row wraps to the first", {kUp, kDown}, 1, 0},
      {"down moves one row", {kDown, kDown, kDown}, 1, 3},
      {"right goes to the next page's first row", {kDown, kRight}, 2, 0},
      {"right stops on the last filled page", {kRight, kRight}, 2, 0},
      {"left goes back to the first row", {kRight, kDown, kLeft}, 1, 0},
      {"up onto an empty row goes to the first row", {kRight, kUp}, 2, 0},
      {"down onto an empty row stays", {kRight, kDown, kDown, kDown, kDown, kDown}, 2, 3},
      {"roll down goes to the last filled row", {kRight, std::string(kRollDown)}, 2, 3},
      {"roll up goes to the first row", {kDown, kDown, std::string(kRollUp)}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> steps = c.keys;
    steps.push_back(kEsc);
    View(steps);
    // The ESC was added after the case's keys, so this is the screen after the last of them, with
    // the list still up.
    const Screen& shown = After(static_cast<int>(c.keys.size()) - 1);
    EXPECT_EQ(HighlightedRow(shown), c.row);
    // The page number is a single digit at column 74 of row 22; the mask leaves the character's
    // low byte.
    EXPECT_EQ(shown.text[22 * kScreenColumns + 74] & 0xFF, '0' + c.page);
    EXPECT_EQ(runs.size(), 0U);
  }
}

TEST_F(LogViewerTest, FixedLogsOpenWithTheLogToolWhenTheyExist) {
  Log("NEWS");
  Log("BILL");
  // The highlight stays where it was after a Return, so one Down leads to the next log each time.
  // The missing MAIL starts no tool and leaves the list usable.
  View({"\r", kDown + "\r", kDown + "\r", kEsc});  // NEWS, MAIL (missing), BILL
  ASSERT_EQ(runs.size(), 2U);
  EXPECT_EQ(runs[0].tool, "LOGTOOL");
  EXPECT_EQ(runs[0].path, LogPath("NEWS"));
  EXPECT_EQ(runs[1].path, LogPath("BILL"));
}

TEST_F(LogViewerTest, TheScreenAndTheCursorComeBackAsTheyWere) {
  WriteText(machine.screen, 0, 5, "terminal text", kWhite);
  SetCursor(machine.screen, 7, 9);
  // A full copy from before the viewer draws, with text and a cursor position that a cleared
  // screen would not have.
  const Screen before = machine.screen;
  View({kDown + kDown + kDown + kDown, kEsc});
  EXPECT_EQ(machine.screen.text, before.text);
  EXPECT_EQ(machine.screen.attributes, before.attributes);
  EXPECT_EQ(CursorX(machine.screen), 7);
  EXPECT_EQ(CursorY(machine.screen), 9);
  EXPECT_TRUE(machine.screen.cursorVisible);
}

// A SIG with a forum of a room, a level of two rooms and an unnamed entry,
// one conference room, no OSL, a library and an OLT plaza.
class ServiceViewTest : public LogViewerTest {
 protected:
  ServiceViewTest() {
    ForumRecord forum;
    // At takes the level and then the room. Level 0 is the top list, so its room 1 stands at 120,
    // and room 3 inside level 2 stands at 7.
    At(forum.forumPointer, 0, 1) = 120;
    At(forum.forumPointer, 2, 3) = 7;
    At(forum.conferencePointer, 0, 1) = 5;
    forum.boardPointer = 33;
    ServiceRecord service = DefaultServiceRecord();
    // An interval of 1 marks room 1 as read, which the forum page shows by a green number.
    At(service.forumInterval, 0, 1) = 1;
    AddService(0, "ABCDEF", kSig, forum, service);
    // The number in front of a name decides its row, so leaving out number 2 in the level or 3 in
    // the forum leaves a row without a name. The 0 in the third place of the SERVICE line goes
    // with the OSL page that is not offered.
    Structure("ABCDEF", {
                            "[@NAME=テストＳＩＧ]",
                            "[@SERVICE=1,2,0,4,5]",
                            "[@ﾌｫｰﾗﾑ]",
                            "　１．雑談室",
                            "　２．技術の階層",
                            "[@電子会議室]",
                            "　１．会議",
                            "[@ﾗｲﾌﾞﾗﾘ]",
                            "　１．ソフト",
                            "[@ﾌｫｰﾗﾑ-2]",
                            "　１．Ｃ言語",
                            "　３．ハード",
                        });
  }
  // The keys that open the service from the main list (its first entry).
  const std::string openService = kDown + kDown + kDown + kDown + "\r";
};

TEST_F(ServiceViewTest, TheForumPageShowsRoomsLevelsAndPointers) {
  // The Down moves the highlight off room 1, so that After(1) shows the plain colour of its
  // number.
  View({openService, kDown, kEsc, kEsc});
  const Screen& page = After(0);
  EXPECT_EQ(ColourAt(After(1), 4, 2), 4) << "a room that is read shows its number in green";
  EXPECT_EQ(ColourAt(After(1), 4, 4), kWhite);
  EXPECT_TRUE(ShowsText(page, 17, 0, Sjis("フォーラム閲覧")));
  EXPECT_TRUE(ShowsText(page, 4, 2, " 1:"));
  EXPECT_TRUE(ShowsText(page, 8, 2, PadRight(Sjis("雑談室"), 36).Str() + " 120"));
  EXPECT_TRUE(ShowsText(page, 4, 3, " 2:"));
  EXPECT_TRUE(ShowsText(page, 43, 3, Sjis(" 階層 ")));
  // The 42 blanks from column 7 on cover the name and also the pointer's cells, 44 to 47.
  EXPECT_TRUE(ShowsText(page, 4, 4, " 3:" + std::string(42, ' '))) << "an unnamed row: no name, no pointer";
  // Number n is on row n + 1, so the 14th is on row 15.
  EXPECT_TRUE(ShowsText(page, 4, 15, "14:"));

  const Screen& list = After(2);
  EXPECT_TRUE(ShowsText(list, 17, 0, std::string(14, ' '))) << "the view's title is blanked";
  EXPECT_TRUE(ShowsText(list, 5, 6, Sjis("テストＳＩＧ")));
}

TEST_F(ServiceViewTest, PagesChangeWithLeftAndRightAndShowWhatIsOffered) {
  // The pages run forum, conference, OSL, library, plaza. Four Rights reach the last one and the
  // fifth must change nothing, so a single Left then shows the library.
  View({openService, kRight, kRight, kRight, kRight, kRight, kLeft, kEsc, kEsc});
  EXPECT_TRUE(ShowsText(After(1), 17, 0, Sjis(" 会 議 室 閲覧")));
  EXPECT_TRUE(ShowsText(After(1), 8, 2, Sjis("会議")));
  EXPECT_TRUE(ShowsText(After(1), 44, 2, "   5"));
  EXPECT_TRUE(ShowsText(After(2), 17, 0, Sjis(" Ｏ Ｓ Ｌ 閲覧")));
  // A page that is not offered is still stopped at and shows this message in place of its rows.
  EXPECT_TRUE(ShowsText(After(2), 10, 8, Sjis("このサービスは提供されていません")));
  EXPECT_TRUE(ShowsText(After(3), 8, 2, Sjis("ソフト")));
  EXPECT_TRUE(ShowsText(After(4), 4, 2, Sjis(" 1:")));
  EXPECT_TRUE(ShowsText(After(4), 8, 2, Sjis("ＯＬＴ広場")));
  EXPECT_TRUE(ShowsText(After(4), 44, 2, "  33")) << "the plaza shows the board pointer";
  EXPECT_TRUE(ShowsText(After(5), 17, 0, Sjis("ＯＬＴ広場閲覧"))) << "right stops at the last page";
  EXPECT_TRUE(ShowsText(After(6), 8, 2, Sjis("ソフト")));
}

TEST_F(ServiceViewTest, ALevelIsEnteredByReturnAndLeftByEscOrBackspace) {
  // The second Return has no Down before it: ESC put the highlight back on the level's row, so
  // Return enters the same level again.
  View({openService, kDown + "\r", kEsc, "\r", std::string(kKeyBs), kEsc, kEsc});
  const Screen& level = After(1);
  EXPECT_TRUE(ShowsText(level, 8, 2, PadRight(Sjis("Ｃ言語"), 36).Str() + "   0"));
  // Room 3 keeps row 4 although the level has no room 2.
  EXPECT_TRUE(ShowsText(level, 8, 4, PadRight(Sjis("ハード"), 36).Str() + "   7"));
  EXPECT_TRUE(ShowsText(After(2), 43, 3, Sjis(" 階層 "))) << "ESC goes back to the page";
  EXPECT_EQ(HighlightedRow(After(2), 4, 2, 14), 1) << "on the level's row";
  EXPECT_TRUE(ShowsText(After(3), 8, 4, Sjis("ハード")));
  EXPECT_TRUE(ShowsText(After(4), 43, 3, Sjis(" 階層 "))) << "BS goes back too";
  EXPECT_TRUE(ShowsText(After(5), 5, 6, Sjis("テストＳＩＧ"))) << "ESC on the page leaves the view";
}

TEST_F(ServiceViewTest, ReturnOpensTheRoomsLogWhenItExists) {
  // A log's name is the first five letters of the code, a mark for its kind and two digits. In a
  // title list's name, marked with %, the digits are level and room, so %23 is room 3 of level 2.
  Log("ABCDEF/ABCDE_01");  // forum bodies carry level 0
  Log("ABCDEF/ABCDE%01");
  Log("ABCDEF/ABCDE%23");
  Log("ABCDEF/ABCDE_03");
  Log("ABCDEF/ABCDE~01");
  Log("ABCDEF/ABCDE$01");
  struct Case {
    const char* name;
    std::vector<std::string> keys;  // after opening the service; the view is left by ESC
    const char* tool;               // empty: nothing opened
    std::string log;
  };
  // ABCDE_03 exists throughout, so it shows the difference between two rooms numbered 3: Return
  // opens it from the top list but opens nothing from inside level 2.
  const std::vector<Case> cases = {
      {"a forum room's bodies", {"\r"}, "LOGTOOL", "ABCDEF/ABCDE_01"},
      {"with SHIFT its title list", {kShiftReturn}, "LOGTOOL", "ABCDEF/ABCDE%01"},
      {"a room inside a level: its title list with SHIFT",
       {kDown + "\r", kDown + kDown + kShiftReturn, kEsc},
       "LOGTOOL",
       "ABCDEF/ABCDE%23"},
      {"its bodies are not found inside the level", {kDown + "\r", kDown + kDown + "\r", kEsc}, "", ""},
      {"the top room of the same number opens the bodies",
       {kDown + kDown + "\r"},
       "LOGTOOL",
       "ABCDEF/ABCDE_03"},
      {"a conference room", {kRight, "\r"}, "LOGTOOL", "ABCDEF/ABCDE~01"},
      {"a library", {kRight + kRight + kRight, "\r"}, "LOGTOOL", "ABCDEF/ABCDE$01"},
      {"a room without a log", {kDown + kDown + kDown + "\r"}, "", ""},
      {"the OLT plaza opens nothing", {kRight + kRight + kRight + kRight, "\r"}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs add up over several views, so the previous case's must be cleared.
    runs.clear();
    std::vector<std::string> steps = {openService};
    steps.insert(steps.end(), c.keys.begin(), c.keys.end());
    // One ESC leaves the service and one the main list. A case that stays inside a level brings a
    // further ESC of its own.
    steps.insert(steps.end(), {kEsc, kEsc});
    View(steps);
    // Wrapped in a view so that the characters are looked at and not the pointer.
    if (std::string_view(c.tool).empty()) {
      EXPECT_EQ(runs.size(), 0U);
      continue;
    }
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].tool, c.tool);
    EXPECT_EQ(runs[0].path, LogPath(c.log));
  }
}

TEST_F(ServiceViewTest, OslLogsOpenWithTheOslTool) {
  // Written over the structure file from the constructor: now only OSL is offered, with one entry.
  Structure("ABCDEF", {"[@NAME=テストＳＩＧ]", "[@SERVICE=0,0,3,0,0]", "[@OSL]", "　１．案内"});
  Log("ABCDEF/ABCDE#01");
  // The two Rights pass the forum and conference pages, which are still stopped at though this
  // service does not offer them.
  View({openService, kRight + kRight, "\r", kEsc, kEsc});
  ASSERT_EQ(runs.size(), 1U);
  EXPECT_EQ(runs[0].tool, "OSLTOOL");
  EXPECT_EQ(runs[0].path, LogPath("ABCDEF/ABCDE#01"));
}

TEST_F(LogViewerTest, BoardServicesShowTheirBoardAndAClubItsLibrary) {
  ForumRecord forum;
  forum.boardPointer = 12;
  At(forum.libraryPointer, 0, 1) = 3;
  ServiceRecord reading = DefaultServiceRecord();
  // Only the club gets a board interval, so its board is the one that counts as read.
  reading.boardInterval = 1;
  AddService(0, "MYCLUB", kClub, forum, reading);
  AddService(1, "MYCIRC", kCircle, forum);
  AddService(2, "MYBBS", kBbs, forum);
  Structure("MYCLUB", {"[@NAME=倶楽部]", "[@SERVICE=1,0,0,0,0]"});
  Structure("MYBBS", {"[@NAME=]", "[@SERVICE=1,0,0,0,0]"});  // as a board menu without a name leaves it
  // Clubs and circles share a folder for their kind, while a board service has a folder named by
  // its own code. The file name again starts with the code's first five letters.
  Log("CLUB/MYCLU~C");
  Log("CLUB/MYCLU$C");
  Log("CIRCLE/MYCIR&C");
  Log("MYBBS/MYBBS~T");
  const std::string toClub = kDown + kDown + kDown + kDown + "\r";
  // Step 0 opens the club, 1 its board log and 2 its library log. Step 4 opens the circle and 5
  // its title list, 7 the board service and 8 its log. The ESCs between them go back to the main
  // list, where one Down leads to the next service.
  View({toClub, "\r", kDown + "\r", kEsc, kDown + "\r", kShiftReturn, kEsc, kDown + "\r", "\r", kEsc, kEsc});
  const Screen& club = After(0);
  EXPECT_TRUE(ShowsText(club, 17, 0, Sjis(" クラブ 閲覧")));
  EXPECT_TRUE(ShowsText(club, 4, 2, " 1:"));
  // Each colour is read while the highlight is on the other row: on the library after step 2, on
  // the board after step 1.
  EXPECT_EQ(ColourAt(After(2), 4, 2), 4) << "the board is read: its number in green";
  EXPECT_EQ(ColourAt(After(1), 4, 3), kWhite);
  EXPECT_TRUE(ShowsText(club, 8, 2, PadRight(Sjis("倶楽部"), 36).Str() + "  12"));
  EXPECT_TRUE(ShowsText(club, 4, 3, " 2:"));
  EXPECT_TRUE(ShowsText(club, 8, 3, PadRight(Sjis("クラブライブラリィ"), 36).Str() + "   3"));
  EXPECT_TRUE(ShowsText(After(4), 17, 0, Sjis("サークル閲覧")));
  EXPECT_TRUE(ShowsText(After(4), 4, 3, std::string(44, ' '))) << "a circle has one row";
  EXPECT_TRUE(ShowsText(After(4), 8, 2, PadRight("MYCIRC", 36).Str() + "  12")) << "no file: the code";
  EXPECT_TRUE(ShowsText(After(7), 17, 0, Sjis(" 掲示板 閲覧")));
  EXPECT_TRUE(ShowsText(After(7), 8, 2, PadRight("MYBBS", 36).Str() + "  12")) << "no name: the code";
  // Four logs in the order of the steps. SHIFT with Return is what picks the circle's file marked
  // "&".
  ASSERT_EQ(runs.size(), 4U);
  EXPECT_EQ(runs[0].path, LogPath("CLUB/MYCLU~C"));
  EXPECT_EQ(runs[1].path, LogPath("CLUB/MYCLU$C"));
  EXPECT_EQ(runs[2].path, LogPath("CIRCLE/MYCIR&C"));
  EXPECT_EQ(runs[3].path, LogPath("MYBBS/MYBBS~T"));
}

TEST_F(LogViewerTest, AServiceWithoutAStructureFileOffersNoPages) {
  AddService(0, "NOFILE", kVap);
  // Even without pages the service can be entered. Return does nothing there, and one ESC leads
  // back to the list.
  View({kDown + kDown + kDown + kDown + "\r", "\r", kEsc, kEsc});
  EXPECT_TRUE(ShowsText(After(0), 10, 8, Sjis("このサービスは提供されていません")));
  EXPECT_EQ(runs.size(), 0U);
}

}  // namespace
}  // namespace rumo
