// The main menu's entries; the mail line shows whether the box holds mail not yet read.
#include "host/main_menu.h"

#include "host/download_library_place.h"
#include "host/menu_place.h"
#include "host/news_board.h"
#include "host/profile_place.h"
#include "host/service_entry.h"
#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// Builds the main menu as data: a list of commands, Shift-JIS lines and functions to call, which
// MenuPlace then shows and answers. An entry's function may print text, as this guide does, or
// open another place. The list is made afresh by each call of MakeMainMenu, so the mail line tells
// the state of the box at that moment.
void ShowBeginnersGuide(Session& session) {
  for (const std::string_view line : {
           "　＜わかばマーク＞　はじめてご利用の方へ",
           "　・メニューの番号を入力すると、そのサービスに進みます。",
           "　・画面が一杯になったら、リターンキーで続きを表示します。",
           "　・Ｑ を入力すると、ログアウトします。",
       }) {
    session.Show(Sjis(line));
  }
}

// Left out, choose stays empty and the menu answers that the service is not offered, as for entry
// "1".
MenuEntry Entry(std::string command, std::string_view line, std::function<void(Session&)> choose = {}) {
  return MenuEntry{std::move(command), Sjis(line), std::move(choose)};
}

std::function<void(Session&)> OpenOn(CodeCorner corner) {
  // corner is captured by value because the function is called after OpenOn has returned.
  return [corner](Session& session) { OpenCorner(session, corner); };
}

}  // namespace

std::unique_ptr<Place> MakeMainMenu(const Session& session) {
  // The null test must come first, as HasUnread needs a record; without a user the plain line is
  // shown.
  const bool mail = session.User() != nullptr && session.Mail().HasUnread(*session.User());
  std::vector<MenuEntry> entries = {
      Entry("1", mail ? "\a　１．電子メール／ＦＡＸ【到着】" : "　１．電子メール／ＦＡＸ"),
      Entry("2", "　２．お知らせ", ShowHeadlines),
      Entry("3", "　３．わかばマーク", ShowBeginnersGuide),
      Entry("4", "　４．ＳＩＧ／ＶＡＰ", OpenOn(CodeCorner::kSigVap)),
      Entry("5", "　５．ＢＢＳ", OpenOn(CodeCorner::kBbs)),
      Entry("6", "　６．サークル", OpenOn(CodeCorner::kCircle)),
      Entry("7", "　７．クラブ", OpenOn(CodeCorner::kClub)),
      Entry("8", "　８．ＣＵＧ", OpenOn(CodeCorner::kCug)),
      Entry("9", "　９．プロフィール", OpenProfiles),
      // The download library, for transfers, is reached by its command alone.
      Entry("LIB", "", [](Session& s) { s.Replace(MakeDownloadLibrary()); }),
  };
  return std::make_unique<MenuPlace>("main_menu", Sjis("　＝＝＝ＰＣ－ＶＡＮ＝＝＝  (MAIN)"),
                                     std::move(entries));
}

}  // namespace rumo::host
