// The host's half of the log-in dialogue. Each question is answered by one
// line; what the host sends after an answer is what the caller waits for.
#include "host/login_place.h"

#include "host/host_texts.h"
#include "host/main_menu.h"
#include "host/news_board.h"
#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// A refused caller is asked again only after a while, as a host that checks
// its user file would, so a caller who stops at the refusal sees it last.
constexpr Micros kRetryPause = 3 * kMicrosPerSecond;

void ShowAll(Session& session, std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) session.Show(Sjis(line));
}

bool IsYes(std::string_view answer) { return UpperAscii(answer) == "Y"; }

void ShowRefusal(Session& session, Refusal refusal) {
  switch (refusal) {
    case Refusal::kMaintenance:
      ShowAll(session, {"\a\aシステム調整のため、誠に申し訳ございませんがサービスを中止いたします。",
                        "　ご迷惑をおかけいたしますが、しばらくたってから再度ご利用下さい。"});
      break;
    case Refusal::kDoubleLogin:
      ShowAll(session, {"＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊", "＊　ご利用できません。　　　　　　　＊",
                        "＊　このＩＤは既に接続中です。　　　＊", "＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊＊"});
      break;
    case Refusal::kCongestion:
      ShowAll(session, {"ただ今、PC-VAN+の回線は大変混雑しております。", "しばらくたってからご利用下さい。"});
      break;
    case Refusal::kLogonFailure: ShowAll(session, {"PLEASE TRY AGAIN (LOG ON FAILURE)"}); break;
    case Refusal::kNone:
    case Refusal::kWrongPassword: break;
  }
}

}  // namespace

void LoginPlace::Enter(Session&) {
  // The host says nothing until the caller names it.
}

void LoginPlace::OnLine(Session& session, std::string_view line) {
  switch (step_) {
    case Step::kHostName:
      if (UpperAscii(line) == "PCVAN") {
        session.Reach("banner");
        ShowAll(session, {"", "    ★☆★☆★　ＰＣ－ＶＡＮ＋　パソコン通信サービス　★☆★☆★", "",
                          "　ご利用ありがとうございます。ＩＤとパスワードを入力して下さい。", ""});
        Ask(session, "user_id", " USER_ID: ", Step::kUserId);
      } else if (!line.empty()) {
        ShowAll(session, {"YOUR MESSAGE NOT ACCEPTABLE (NOT CONNECTED)"});
      }
      break;
    case Step::kUserId:
      session.SetUser(session.Data().FindUser(line));
      Ask(session, "password", "PASSWORD: ", Step::kPassword, true);
      break;
    case Step::kPassword: CheckPassword(session, line); break;
    case Step::kProfile:
      // The line after the echo of the answer is the host's own, so the
      // notices start on the line behind it.
      session.Show("");
      if (IsYes(line)) ShowAll(session, {"　プロファイルの修正は、ただ今ご利用になれません。"});
      session.Reach("news");
      ShowHeadlines(session);
      Ask(session, "notices", "お知らせを表示しますか（Ｙ／Ｎ）=", Step::kNotices);
      break;
    case Step::kNotices:
      if (IsYes(line)) ShowNoticeTexts(session);
      session.Replace(MakeMainMenu(session));
      break;
  }
}

void LoginPlace::Ask(Session& session, std::string_view point, std::string_view prompt, Step next,
                     bool secret) {
  session.Reach(point);
  session.Prompt(Sjis(prompt), secret);
  step_ = next;
}

void LoginPlace::CheckPassword(Session& session, std::string_view password) {
  const UserRecord* user = session.User();
  const bool passwordOk =
      user != nullptr && user->password == password && user->refusal != Refusal::kWrongPassword;
  if (passwordOk && user->refusal == Refusal::kNone) {
    session.Show("");
    Ask(session, "profile", "＊プロファイルを修正しますか（Ｙ／Ｎ）=", Step::kProfile);
    return;
  }
  session.Reach("refusal");
  if (passwordOk) {
    ShowRefusal(session, user->refusal);
    session.HangUp();
    return;
  }
  ShowAll(session, {"ＩＤまたはパスワードが間違っています。訂正してください。"});
  if (++failures_ >= kMaxAttempts) {
    session.HangUp();
    return;
  }
  session.Show("");
  session.Pause(kRetryPause);
  Ask(session, "user_id", " USER_ID: ", Step::kUserId);
}

}  // namespace rumo::host
