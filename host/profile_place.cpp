// Profiles live in the host's UserProfiles, so a profile stored in one call
// is what a later call reads. A caller with no known ID stores nothing.
#include "host/profile_place.h"

#include <memory>
#include <string>
#include <vector>

#include "host/host_commands.h"
#include "host/host_texts.h"
#include "host/menu_lines.h"
#include "host/menu_place.h"
#include "host/session.h"
#include "host/user_profiles.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// Lets callers read profiles by ID and write or delete their own. OpenProfiles pushes the top
// menu, and its entries push further places onto the session's stack, down to ProfileWriting.
// Reading goes through ShowProfile for one's own and for others' IDs; writing and deleting both go
// through Store. The menus and the ID prompt are given AnswerServiceCommand for the service's
// commands, while ProfileWriting takes each line itself, as text or as the answer to its
// confirmation.
constexpr std::string_view kIdPrompt = "ＩＤまたはコマンド=";

// The entry's command is the bare number, the same one its label shows. Without choose the entry
// is listed but carries an empty function.
MenuEntry Entry(int number, std::string_view text, std::function<void(Session&)> choose = {}) {
  return MenuEntry{std::to_string(number), ItemLabel(number) + Sjis(text), std::move(choose)};
}

// The profile of id, or the line that says there is none.
void ShowProfile(Session& session, std::string_view id) {
  const std::vector<std::string>* profile = session.Profiles().Find(session.Data(), id);
  if (profile == nullptr) {
    session.Show(Sjis("　") + std::string(id) + Sjis(" のプロフィールは、登録されていません。"));
    return;
  }
  session.Show(Sjis("　ＩＤ：") + std::string(id));
  for (const std::string& line : *profile) session.Show(line);
}

// The caller's own profile, written anew up to "..", kept with "G".
class ProfileWriting final : public Place {
 public:
  void Enter(Session& session) override {
    session.Show("");
    session.Show(Sjis("　プロフィールを入力して下さい。"));
    session.Show(Sjis(kBodyEndNotice));
  }

  void OnLine(Session& session, std::string_view line) override {
    // Before ".." each line is text, so even "G" or "A" goes into the profile. The ".." test comes
    // before the length limit, so a full profile can still be ended; lines past kMaxLines are not
    // kept.
    if (!confirming_) {
      if (line == "..") {
        confirming_ = true;
        AskConfirm(session);
      } else if (lines_.size() < UserProfiles::kMaxLines) {
        lines_.emplace_back(line);
      }
      return;
    }
    const std::string command = UpperAscii(line);
    if (command == "G") {
      const UserRecord* user = session.User();
      // The user is tested first, so the lines are moved out only when there is an ID to store
      // them under. Nothing reaches the store before this point, so an entry dropped with "A"
      // leaves the stored profile as it was.
      const bool stored = user != nullptr && session.Profiles().Store(user->id, std::move(lines_));
      session.Show(Sjis(stored ? "　プロフィールを登録しました。" : "　プロフィールは登録できません。"));
    } else if (command == "A") {
      session.Show(Sjis("　登録を取り消しました。"));
    } else {
      session.Show(Sjis(kWrongCommand));
      // A wrong answer keeps the written lines and asks again.
      return AskConfirm(session);
    }
    // One level down is the menu that pushed this place.
    session.ReturnTo(session.Depth() - 1, true);
  }

 private:
  static void AskConfirm(Session& session) {
    session.Show(Sjis(kStoreOrDrop));
    session.Prompt(Sjis("コマンド="));
  }

  std::vector<std::string> lines_;
  bool confirming_ = false;
};

// "RB" + an ID shows that user's profile; the service's commands work too.
class ProfileReading final : public Place {
 public:
  void Enter(Session& session) override { session.Prompt(Sjis(kIdPrompt)); }

  void OnLine(Session& session, std::string_view line) override {
    const std::string command = UpperAscii(line);
    if (command.rfind("RB", 0) == 0 && command.size() > 2) {
      // Blanks between "RB" and the ID are optional: "rb abc1" has become "RB ABC1" and gives
      // "ABC1", as does "RBABC1". With blanks only, the line goes on to the service's commands.
      const std::size_t from = command.find_first_not_of(' ', 2);
      if (from != std::string::npos) {
        ShowProfile(session, std::string_view(command).substr(from));
        return session.Prompt(Sjis(kIdPrompt));
      }
    }
    // An empty line only brings the prompt again. When the service's command was answered, no
    // prompt is added here.
    if (command.empty() || !AnswerServiceCommand(session, command)) {
      if (!command.empty()) session.Show(Sjis(kWrongCommand));
      session.Prompt(Sjis(kIdPrompt));
    }
  }
};

std::unique_ptr<Place> MakeChangeMenu() {
  return std::make_unique<MenuPlace>(
      "service_menu", Sjis("　＝＝＝プロフィールの登録・変更＝＝＝"),
      std::vector<MenuEntry>{
          Entry(1, "新しく書く", [](Session& s) { s.Push(std::make_unique<ProfileWriting>()); }),
          Entry(2, "削除する",
                [](Session& s) {
                  // Deleting is storing an empty list of lines; without a known user the store is
                  // not touched.
                  const bool removed = s.User() != nullptr && s.Profiles().Store(s.User()->id, {});
                  s.Show(Sjis(removed ? "　プロフィールを削除しました。" : "　削除できません。"));
                }),
      },
      AnswerServiceCommand);
}

std::unique_ptr<Place> MakeOwnProfileMenu() {
  return std::make_unique<MenuPlace>(
      "service_menu", Sjis("　＝＝＝自分のプロフィール＝＝＝"),
      std::vector<MenuEntry>{
          Entry(1, "プロフィールを見る",
                [](Session& s) {
                  if (s.User() != nullptr) ShowProfile(s, s.User()->id);
                }),
          Entry(2, "公開の設定"),
          Entry(3, "このコーナーの案内",
                [](Session& s) { s.Show(Sjis("　プロフィールは、ほかの会員が読むことができます。")); }),
          Entry(4, "プロフィールの登録・変更", [](Session& s) { s.Push(MakeChangeMenu()); }),
      },
      AnswerServiceCommand);
}

}  // namespace

void OpenProfiles(Session& session) {
  // The depth the menu will have once it is pushed: from depth 2 it becomes 3. Read after the
  // push, Depth() + 1 would be one too high.
  session.Call().serviceDepth = session.Depth() + 1;
  session.Push(std::make_unique<MenuPlace>(
      "service_menu", Sjis("　＝＝＝ユーザー情報＝＝＝  (USERS)"),
      std::vector<MenuEntry>{
          Entry(1, "自分のプロフィール", [](Session& s) { s.Push(MakeOwnProfileMenu()); }),
          Entry(2, "プロフィールを読む", [](Session& s) { s.Push(std::make_unique<ProfileReading>()); }),
      },
      AnswerServiceCommand));
}

}  // namespace rumo::host
