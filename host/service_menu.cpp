// The main menus put one item on a line; boards are chosen by number or
// selected with "SC" and the board's number, and written to with "4", "W" or
// "W" and a number.
#include "host/service_menu.h"

#include "host/host_commands.h"
#include "host/library_place.h"
#include "host/menu_lines.h"
#include "host/menu_place.h"
#include "host/room_list.h"
#include "host/session.h"
#include "host/writing_place.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// The board's item in every board menu, for "SC" + it as well.
constexpr std::string_view kBoardItem = "2";

// The names are not yet Shift-JIS; both users pass them through Sjis().
std::string_view CornerName(CornerKind kind) {
  switch (kind) {
    case CornerKind::kForum: return "フォーラム";
    case CornerKind::kConference: return "電子会議室";
    case CornerKind::kOsl: return "ＯＳＬ";
    case CornerKind::kLibrary: return "ライブラリィ";
    case CornerKind::kOlt: return "ＯＬＴ広場";
  }
  return "";
}

// The command and the label come from the same number, so what is shown and what is typed cannot
// drift apart.
MenuEntry Entry(int number, std::string_view text, std::function<void(Session&)> choose = {}) {
  return MenuEntry{std::to_string(number), ItemLabel(number) + Sjis(text), std::move(choose)};
}

void ShowLines(Session& session, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) session.Show(line);
}

// The action keeps a reference, so the board must outlive the menu. Each choice makes a new room
// place, with its reading state fresh.
std::function<void(Session&)> OpenBoard(const Room& board) {
  return [&board](Session& session) { session.Push(MakeRoom(RoomKind::kBoard, board, false)); };
}

std::function<void(Session&)> WriteBoard(const Room& board) {
  return [&board](Session& session) { session.Push(MakeWriting(board)); };
}

// "SC2" selects the board, "W" (or "W" and a number) writes to it; the
// commands of every place in a service too.
MenuCommand BoardCommands(const Room& board) {
  return [&board](Session& session, const std::string& command) {
    // Has to match the number of the board's item in the menus; moving that item means changing
    // kBoardItem as well.
    if (command == "SC" + std::string(kBoardItem)) {
      // Selected this way, the board opens with its status line, where choosing item 2 opens it
      // with its own menu.
      session.Push(MakeRoom(RoomKind::kBoard, board, true));
      return true;
    }
    if (IsBoardWrite(command)) {
      // Goes through the same action as item 4, and so also works in a BBS menu, which has no such
      // item.
      WriteBoard(board)(session);
      return true;
    }
    return AnswerServiceCommand(session, command);
  };
}

// Shared by the OLT plaza, circles and clubs, which differ only in title, board and guide. The
// board must stay item 2, and the names list at 3 has no action.
std::unique_ptr<Place> MakeBoardMenu(std::string title, const Room& board,
                                     std::function<void(Session&)> guide) {
  return std::make_unique<MenuPlace>(
      "service_menu", std::move(title),
      std::vector<MenuEntry>{Entry(1, "このボードの案内", std::move(guide)),
                             Entry(2, "掲示板", OpenBoard(board)), Entry(3, "会員名簿"),
                             Entry(4, "書き込み", WriteBoard(board))},
      BoardCommands(board));
}

// The OLT plaza has a board and no list, so it gets a menu whose third item opens a board menu.
// Other corners open their list of entries. The returned actions refer to corner, which must
// outlive the menu that holds them.
std::function<void(Session&)> OpenCorner(const Corner& corner) {
  if (corner.kind == CornerKind::kOlt) {
    return [&corner](Session& session) {
      const auto guide = [](Session& s) { s.Show(Sjis("　ＯＬＴ広場は、会員どうしの交流の場です。")); };
      session.Push(std::make_unique<MenuPlace>(
          "service_menu", Sjis("　＝＝＝ＯＬＴ広場＝＝＝"),
          std::vector<MenuEntry>{
              Entry(1, "ＯＬＴ広場の案内", guide),
              Entry(2, "参加者一覧"),
              Entry(3, "広場の掲示板",
                    [&corner, guide](Session& s) {
                      s.Push(MakeBoardMenu(Sjis("　＝＝＝広場の掲示板＝＝＝"), corner.board, guide));
                    }),
          },
          AnswerServiceCommand));
    };
  }
  return [&corner](Session& session) {
    const std::string title = Sjis("　＝＝＝") + Sjis(CornerName(corner.kind)) + Sjis("＝＝＝");
    session.Push(MakeRoomList(RoomKindOf(corner.kind), title, corner.entries));
  };
}

std::unique_ptr<Place> MakeRoomsMenu(const Service& service) {
  // Such a service skips the menu of sub-services and starts in its first corner's list. It must
  // have at least one corner, as front() on an empty vector is undefined.
  if (service.mfForum) {
    return MakeRoomList(RoomKind::kForum, ServiceTitleLine(service), service.corners.front().entries);
  }
  std::vector<MenuEntry> entries;
  for (const Corner& corner : service.corners) {
    entries.push_back(
        Entry(static_cast<int>(entries.size()) + 1, CornerName(corner.kind), OpenCorner(corner)));
  }
  return std::make_unique<MenuPlace>("service_menu", ServiceTitleLine(service), std::move(entries),
                                     AnswerServiceCommand);
}

}  // namespace

std::string ServiceTitleLine(const Service& service) {
  // Title and code are used as stored, since the data is Shift-JIS already; only the frame is
  // converted.
  return Sjis("　＝＝＝") + service.title + Sjis("＝＝＝") + "  (" + service.code + ")";
}

std::unique_ptr<Place> MakeServiceMenu(const Service& service) {
  // Shows the same text again that the caller saw on entering. The service is held by reference
  // and must outlive its menus.
  const auto guide = [&service](Session& session) { ShowLines(session, service.entryText); };
  switch (service.kind) {
    case ServiceKind::kSig:
    case ServiceKind::kVap:
    case ServiceKind::kCug: return MakeRoomsMenu(service);
    // The smallest menu: a guide and the board, with no names list, though the board's typed
    // commands work here as well.
    case ServiceKind::kBbs:
      return std::make_unique<MenuPlace>("service_menu", ServiceTitleLine(service),
                                         std::vector<MenuEntry>{Entry(1, "このコーナーの案内", guide),
                                                                Entry(2, "掲示板", OpenBoard(service.board))},
                                         BoardCommands(service.board));
    case ServiceKind::kCircle: {
      // Without an organizer's menu the circle starts in the board menu itself. Otherwise that
      // menu lies one step deeper, behind item 1, and "SC2" and "W" are taken only there, as the
      // outer menu answers service commands alone.
      if (!service.organizerMenu) return MakeBoardMenu(ServiceTitleLine(service), service.board, guide);
      return std::make_unique<MenuPlace>(
          "service_menu", ServiceTitleLine(service),
          std::vector<MenuEntry>{Entry(1, "会員メニュー",
                                       [&service, guide](Session& session) {
                                         session.Push(MakeBoardMenu(Sjis("　＝＝＝会員メニュー＝＝＝"),
                                                                    service.board, guide));
                                       }),
                                 Entry(2, "主宰者メニュー")},
          AnswerServiceCommand);
    }
    // The board and the library lie behind items of their own, so the board's commands do not work
    // in this first menu.
    case ServiceKind::kClub:
      return std::make_unique<MenuPlace>(
          "service_menu", ServiceTitleLine(service),
          std::vector<MenuEntry>{
              Entry(1, "掲示板",
                    [&service, guide](Session& session) {
                      session.Push(MakeBoardMenu(Sjis("　＝＝＝クラブ掲示板＝＝＝"), service.board, guide));
                    }),
              Entry(2, "ライブラリ",
                    [&service](Session& session) {
                      session.Push(MakeLibrary(Sjis("　＝＝＝クラブライブラリ＝＝＝"), service.library));
                    }),
              Entry(3, "会員名簿"),
          },
          AnswerServiceCommand);
  }
  // Each of the six kinds returns above; only a value outside the enumeration gets here.
  return nullptr;
}

}  // namespace rumo::host
