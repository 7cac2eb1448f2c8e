// A conference room goes into its reading after "RB" or "SC" with a
// number, so leaving it then takes one "F" more; an OSL entry lists only
// in its search ("2"). Message numbers rise, so the first and the last
// message of a room are its oldest and newest.
#include "host/room_place.h"

#include <optional>

#include "host/host_commands.h"
#include "host/host_texts.h"
#include "host/menu_lines.h"
#include "host/menu_place.h"
#include "host/session.h"
#include "host/title_listing.h"
#include "host/writing_place.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// Runs the dialogue inside one room: its menu or status line, title lists, message bodies and the
// way out. OnLine takes "F" first, then the room's commands in Answer, then the service's. The
// kind decides which commands apply, and the flags reading_ and searching_ record a mode that "F"
// ends before it leaves the room. Messages are fetched through Posted().In for each command, so
// posts made since the last one are included. The helpers show results or errors but do not
// prompt; Answer does that once for them.
constexpr std::string_view kNoMessage = "メッセージは、登録されておりません。";
constexpr std::size_t kBookmarkColumn = 18;  // 0-based: bytes 19 to 22

// Gives a view into the caller's text, which must stay alive while the result is used.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// 0 stands for an empty room, as message numbers begin at 1.
int FirstNumber(const std::vector<Message>& messages) {
  return messages.empty() ? 0 : messages.front().number;
}
int LastNumber(const std::vector<Message>& messages) { return messages.empty() ? 0 : messages.back().number; }

// One item of "RB": "n", "n-" (a batch from n) or "n-m".
struct BodyRange {
  int from = 0;
  int to = 0;
  bool batch = false;
};

// "3,7-9,12-" gives 3 to 3, 7 to 9 and a batch from 12. One bad item refuses the whole list, so
// nothing is shown for half of a command.
std::optional<std::vector<BodyRange>> ParseBodyRanges(std::string_view text) {
  std::vector<BodyRange> ranges;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    // Without a comma the count is npos and the item is all that is left. A comma at the very end
    // leaves no text and ends the loop, so "3," reads like "3".
    const std::string_view item = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const std::size_t dash = item.find('-');
    const std::optional<int> from = CommandNumber(item.substr(0, dash));
    if (!from) return std::nullopt;
    BodyRange range{*from, *from, false};
    if (dash != std::string_view::npos) {
      const std::string_view to = item.substr(dash + 1);
      // For an open end, to keeps the value of from and is not looked at later.
      range.batch = to.empty();
      if (!range.batch) {
        const std::optional<int> last = CommandNumber(to);
        if (!last) return std::nullopt;
        // The order is not checked: "9-7" is accepted and simply matches no message.
        range.to = *last;
      }
    }
    ranges.push_back(range);
  }
  // "RB" without a number ends here and is answered as a wrong command.
  if (ranges.empty()) return std::nullopt;
  return ranges;
}

class RoomPlace final : public Place {
 public:
  RoomPlace(RoomKind kind, const Room& room, bool selected) : kind_(kind), room_(room), selected_(selected) {}

  void Enter(Session& session) override {
    // Only a conference without messages is closed off like this; other kinds show their menu or
    // status line even when empty.
    if (kind_ == RoomKind::kConference && session.Posted().In(room_).empty()) {
      session.Show(Sjis(kNoData));
      empty_ = true;
    } else if (selected_) {
      ShowStatus(session);
    } else {
      ShowMenu(session);
    }
    Ask(session);
  }

  void OnLine(Session& session, std::string_view line) override {
    const std::string command = UpperAscii(line);
    // Tested before everything else, so "F" works in an empty room too.
    if (command == "F") {
      Leave(session);
      return;
    }
    if (empty_) {
      // A room without data takes nothing but the way out.
      if (!AnswerServiceCommand(session, command)) {
        if (!command.empty()) session.Show(Sjis(kWrongCommand));
        Ask(session);
      }
      return;
    }
    // Answer returns true when it has prompted or pushed a place, so only a command refused by
    // both gets the error and a new prompt.
    if (!Answer(session, command) && !AnswerServiceCommand(session, command)) {
      session.Show(Sjis(kWrongCommand));
      Ask(session);
    }
  }

 private:
  void Ask(Session& session) const {
    if (empty_) {
      session.Prompt(Sjis("コマンド="));
    } else {
      AskCommand(session);
    }
  }

  void ShowMenu(Session& session) const {
    session.Show("");
    session.Show(Sjis("　＜") + room_.name + Sjis("＞"));
    const std::vector<std::string> items =
        kind_ == RoomKind::kOsl ? std::vector<std::string>{Sjis("このコーナーの案内"), Sjis("検索")}
                                : std::vector<std::string>{Sjis("前回の続き"), Sjis("タイトル一覧")};
    for (const std::string& item : PackedLines(items)) session.Show(item);
    session.Show("");
  }

  void ShowStatus(Session& session) const {
    session.Show(StatusLine(room_, session.Posted().In(room_), session.Call().ShowsBookmark(room_)));
  }

  void Leave(Session& session) {
    // Ends the mode and stays in the room, so after "RB" in a conference the first "F" lands here
    // and the second one leaves. Only one flag can be set at a time, since reading_ belongs to
    // conferences and searching_ to OSL entries.
    if (reading_ || searching_) {
      reading_ = false;
      searching_ = false;
      Ask(session);
      return;
    }
    session.ReturnTo(session.Depth() - 1, true);
  }

  // The room's own commands; false for one it does not take.
  bool Answer(Session& session, const std::string& command) {
    // Boards also take the words IsBoardWrite knows. This branch returns before the common Ask
    // below, because the writing place now stands on top.
    if ((command == "W" && kind_ != RoomKind::kOsl && kind_ != RoomKind::kLibrary) ||
        (kind_ == RoomKind::kBoard && IsBoardWrite(command))) {
      session.Push(MakeWriting(room_));
      return true;
    }
    if (command.empty()) {
      // An empty line goes on with the title list, which is why listing_ is a member and not local
      // to ListTitles.
      listing_.Continue(session);
    } else if (command.rfind("SC", 0) == 0) {
      Select(session, Trimmed(std::string_view(command).substr(2)));
    } else if (command.rfind("TL", 0) == 0) {
      ListTitles(session, Trimmed(std::string_view(command).substr(2)));
    } else if (command.rfind("RB", 0) == 0) {
      ShowBodies(session, Trimmed(std::string_view(command).substr(2)));
    } else if (command == "RV") {
      // Noted in the call's own data under the room's address; the room's bookmark field stays
      // unchanged.
      session.Call().bookmarksCleared.insert(&room_);
      session.Show(Sjis("　ブックマークを解除しました。"));
    } else if (command == "1" || command == "2") {
      ChooseItem(session, command == "1" ? 1 : 2);
    } else {
      return false;
    }
    Ask(session);
    return true;
  }

  void ChooseItem(Session& session, int item) {
    const std::vector<Message> messages = session.Posted().In(room_);
    if (kind_ == RoomKind::kOsl) {
      if (item == 1) {
        session.Show(Sjis("　このコーナーでは、登録された情報を検索できます。"));
      } else if (messages.empty()) {
        session.Show(Sjis(kNoData));
      } else {
        // Opens the way for "TL", which an OSL entry refuses until its search has found something.
        searching_ = true;
        session.Show(Sjis("　検索の結果、") + std::to_string(messages.size()) + Sjis("件ありました。"));
      }
    } else if (item == 1) {
      // Reuses "RB" with an open range: if the oldest message is 57, this reads as "RB 57-". In an
      // empty room it becomes "1-", which finds nothing and gives the no-message line.
      ShowBodies(session, std::to_string(std::max(1, FirstNumber(messages))) + "-");
    } else {
      ListTitles(session, "");
    }
  }

  // "SC" shows the room's status; "SC n" sets the reading at message n.
  void Select(Session& session, std::string_view argument) {
    if (!argument.empty()) {
      const std::optional<int> number = CommandNumber(argument);
      if (!number) {
        session.Show(Sjis(kWrongCommand));
        return;
      }
      // Only numbers above the newest are refused: with 12 as the last, "SC 12" passes and "SC 13"
      // does not.
      if (*number > LastNumber(session.Posted().In(room_))) {
        session.Show(Sjis(kNoMessage));
        return;
      }
      if (kind_ == RoomKind::kConference) reading_ = true;
    }
    ShowStatus(session);
  }

  void ListTitles(Session& session, std::string_view argument) {
    if (kind_ == RoomKind::kOsl && !searching_) {
      session.Show(Sjis(kWrongCommand));
      return;
    }
    // Without an argument the list starts at 1 and so holds all messages; "TL 5" leaves out those
    // numbered below 5.
    const std::optional<int> from = argument.empty() ? std::optional<int>(1) : CommandNumber(argument);
    if (!from) {
      session.Show(Sjis(kWrongCommand));
      return;
    }
    std::vector<std::string> lines;
    for (const Message& message : session.Posted().In(room_)) {
      if (message.number < *from) continue;
      lines.push_back(FourColumns(message.number) + " " + message.date + " " + message.author + " " +
                      message.title);
    }
    listing_.Start(session, std::move(lines));
  }

  void ShowBodies(Session& session, std::string_view argument) {
    const std::optional<std::vector<BodyRange>> ranges = ParseBodyRanges(argument);
    if (!ranges) {
      session.Show(Sjis(kWrongCommand));
      return;
    }
    // Fetched once for all ranges, so the last number in each header agrees with the messages
    // shown.
    const std::vector<Message> messages = session.Posted().In(room_);
    const int last = LastNumber(messages);
    int shown = 0;
    for (const BodyRange& range : *ranges) {
      int inBatch = 0;
      for (const Message& message : messages) {
        if (message.number < range.from || (!range.batch && message.number > range.to)) continue;
        // Only messages that passed the range test are counted. With a bodyBatch of 5 the sixth
        // finds inBatch at 5 and ends this range alone; the next range starts from 0 again. Ranges
        // that overlap show a message twice.
        if (range.batch && inBatch++ >= session.Data().host.bodyBatch) break;
        std::string header = "#";
        header += FourDigits(message.number) + "/" + FourDigits(last) + Sjis("　") + message.date + " " +
                  message.author + " " + message.title;
        session.Show(header);
        for (const std::string& bodyLine : message.body) session.Show(bodyLine);
        session.Show("");
        ++shown;
      }
    }
    // The error needs all ranges to have come up empty; one message shown is enough to go on.
    if (shown == 0) {
      session.Show(Sjis(kNoMessage));
      return;
    }
    // Set only after something was shown, so a failed "RB" does not add an "F" to the way out.
    if (kind_ == RoomKind::kConference) reading_ = true;
  }

  RoomKind kind_;
  const Room& room_;
  bool selected_;
  bool empty_ = false;      // a conference room without data
  bool reading_ = false;    // a conference room's reading
  bool searching_ = false;  // an OSL entry's search
  TitleListing listing_;
};

}  // namespace

RoomKind RoomKindOf(CornerKind corner) {
  switch (corner) {
    case CornerKind::kForum: return RoomKind::kForum;
    case CornerKind::kConference: return RoomKind::kConference;
    case CornerKind::kOsl: return RoomKind::kOsl;
    case CornerKind::kLibrary: return RoomKind::kLibrary;
    case CornerKind::kOlt: return RoomKind::kBoard;
  }
  // Reached only by a value that is none of the enumerators.
  return RoomKind::kBoard;
}

std::unique_ptr<Place> MakeRoom(RoomKind kind, const Room& room, bool selected) {
  return std::make_unique<RoomPlace>(kind, room, selected);
}

std::string StatusLine(const Room& room, const std::vector<Message>& messages, bool bookmark) {
  std::string line = "#";
  line += FourDigits(FirstNumber(messages)) + "/" + FourDigits(LastNumber(messages));
  // Two four-digit numbers make a head of 10 bytes, so 8 blanks bring "<BM>" to its column. Both
  // choices on the next line are four bytes long, which keeps the room's name in the same place.
  line.resize(kBookmarkColumn, ' ');
  line += bookmark ? "<BM>" : "    ";
  return line + Sjis("　") + room.name;
}

}  // namespace rumo::host
