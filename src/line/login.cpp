// The host's prompts are answered as soon as their text stands in
// currentLine, before any line end; SendCommand waits for the echo, whose CR
// empties currentLine, so every prompt is answered once. The log-in is one
// host wait whose byte test follows the host's table.
#include "line/login.h"

#include <string>
#include <vector>

#include "core/held_log_lines.h"
#include "core/scoped_route.h"
#include "dialogue/call_logs.h"
#include "dialogue/host_wait.h"
#include "dialogue/log_headers.h"
#include "dialogue/prompt_tests.h"
#include "dialogue/secret_echo.h"
#include "dialogue/send_command.h"
#include "dialogue/wait_prompt.h"
#include "line/access_point_slots.h"
#include "line/password_scramble.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/message_box.h"
#include "widgets/status_row.h"

namespace rumo {
namespace {

constexpr std::uint16_t kBeforeGreeting = 200;
// Until the banner comes, the host's name is sent again this often.
constexpr Micros kResendInterval = 10 * 1'000'000LL;

struct Refusal {
  std::vector<std::string> lines;  // any of them in currentLine
  std::string message;
  int colour;
};

struct LoginTexts {
  std::string statusLogin = "LOGIN";
  std::string statusAutoLogin = Sjis("オートログイン");
  std::string statusTop = "TOP";
  std::vector<Refusal> refusals = {
      {{Sjis("ＩＤまたはパスワードが間違っています。訂正してください")},
       Sjis("ID/Password を変更して再ログインして下さい"),
       2},
      {{Sjis("\a\aシステム調整のため、誠に申し訳ございませんがサービスを中止いたします。")},
       Sjis("PC-VAN が我が侭を言っています凸(--;)"),
       5},
      {{Sjis("＊　ご利用できません。　　　　　　　＊")}, Sjis("あれ？２重 LOGIN かな"), 2},
      {{Sjis("ただ今、PC-VAN+の回線は大変混雑しております。"),
        Sjis("ただ今、回線は大変混雑しております。しばらくたってからご利用下さい。")},
       Sjis("PC-VAN が忙しいフリをしています(--ﾒ"),
       2},
      {{"PLEASE TRY AGAIN (LOG ON FAILURE)", "YOUR MESSAGE NOT ACCEPTABLE (NOT CONNECTED)"},
       Sjis("残念でした、ログイン出来ません"),
       2},
      {{"NO CARRIER"}, Sjis("なんじゃそりゃ(--;"), 2},
  };
  std::string banner = Sjis("    ★");
  std::vector<std::string> userIdPrompts = {" USER_ID: ", Sjis("ユーザＩＤ： ")};
  std::vector<std::string> passwordPrompts = {"PASSWORD: ", Sjis("パスワード： ")};
  std::string profilePrompt = Sjis("＊プロファイルを修正しますか");
  std::string noticesPrompt = Sjis("お知らせを表示しますか");
  std::string mainMenuTitle = Sjis("　＝＝＝ＰＣ－ＶＡＮ＝＝＝  (MAIN)");
  std::string continuePrompt = Sjis("続けて表示しますか");
  std::string returnPrompt = Sjis("リターンキーを押して下さい=");
  std::string mailArrived = Sjis("\a　１．電子メール／ＦＡＸ【到着】");
  std::string lastMenuLine = Sjis("　３．わかばマーク");
};

const LoginTexts& Texts() {
  static const LoginTexts texts;
  return texts;
}

// What the log-in has seen of the host so far.
struct LoginProgress {
  bool starSeen = false;       // the banner: the host's name is not sent again
  bool mainMenuSeen = false;   // the main menu's last line that matters
  bool newsHeaderDue = false;  // the NEWS log is open; its header comes before the first notice
};

bool StartsWithAny(std::string_view line, const std::vector<std::string>& prefixes) {
  for (const std::string& prefix : prefixes) {
    if (StartsWith(line, prefix)) return true;
  }
  return false;
}

// The plain password goes out, and its echo stays out of the screen, the
// scroll-back and every log.
void SendPassword(Program& program, const ShortString<30>& stored) {
  ShortString<30> plain = UnscramblePassword(program.passwordKey, stored);
  static_cast<void>(SendSecret(program, plain.View()));
  plain = ShortString<30>();
}

// One refusal, once: the further bytes of the line would show its box again.
void TestRefusals(Program& program) {
  if (program.call.loginFailed) return;
  for (const Refusal& refusal : Texts().refusals) {
    if (StartsWithAny(program.reception.currentLine.View(), refusal.lines)) {
      MessageBox(program.machine, refusal.message, refusal.colour);
      program.call.loginFailed = true;
      return;
    }
  }
}

// Every row of the log-in table whose test holds, in the table's order; an
// answer sent by one row changes what the rows after it see.
void FollowHost(Program& program, LoginProgress& progress) {
  const LoginTexts& t = Texts();
  Machine& machine = program.machine;
  ReceptionState& r = program.reception;
  const ConfigRecord& config = program.config.config;
  const std::size_t slot = UserSlot(AccessPoint(program.config, program.call.accessPointIndex));
  const auto current = [&r] { return r.currentLine.View(); };
  const auto last = [&r] { return r.lastLine.View(); };

  TestRefusals(program);
  if (StartsWith(last(), t.banner)) progress.starSeen = true;
  if (StartsWithAny(current(), t.userIdPrompts)) {
    static_cast<void>(SendCommand(program, String255(config.userId[slot].View())));
  }
  if (StartsWithAny(current(), t.passwordPrompts)) SendPassword(program, config.password[slot]);
  if (StartsWith(current(), t.profilePrompt)) {
    // The host's own line behind the echo of the answer.
    if (SendCommand(program, "N") == WaitEnd::kMatched) static_cast<void>(WaitEcho(program));
    progress.newsHeaderDue = true;
    r.route.global = false;
    OpenNewsLog(config, program.logs.news);
  }
  if (StartsWith(current(), t.noticesPrompt)) {
    r.route.news = false;
    static_cast<void>(SendCommand(program, "N"));
    CloseLog(program, program.logs.news);
    r.route.global = true;
    progress.newsHeaderDue = false;
  }
  if (!last().empty() && last()[0] != '\r' && progress.newsHeaderDue) {
    WriteNewsHeader(program);
    progress.newsHeaderDue = false;
    r.route.news = true;
  }
  if (StartsWith(current(), t.mainMenuTitle)) {
    r.route.news = false;
    r.route.global = true;
    StatusRight(machine, t.statusTop);
    StatusLeft(machine, "");
  }
  if (StartsWith(current(), t.continuePrompt)) static_cast<void>(SendCommand(program, "N"));
  if (StartsWith(current(), t.returnPrompt)) static_cast<void>(SendCommand(program, String255()));
  if (StartsWith(last(), t.mailArrived)) program.call.mailArrived = true;
  if (StartsWith(last(), t.lastMenuLine)) progress.mainMenuSeen = true;
}

}  // namespace

WaitEnd Login(Program& program) {
  Machine& machine = program.machine;
  ReceptionState& r = program.reception;
  CallState& call = program.call;
  StatusRight(machine, Texts().statusLogin);
  StatusLeft(machine, Texts().statusAutoLogin);
  Delay(machine, kBeforeGreeting);

  // The notices turn the global log off and the NEWS log on on the way; every
  // way out puts back the route the call started with.
  const ScopedRoute route(r.route, kStartupRoute);
  call.loginFailed = false;
  call.mailArrived = false;
  LoginProgress progress;
  r.currentLine.Clear();
  r.lastLine.Clear();
  static_cast<void>(SendCommand(program, "PCVAN"));

  const auto follow = [&progress](Program& p) -> std::optional<WaitEnd> {
    FollowHost(p, progress);
    return std::nullopt;
  };
  const auto done = [&progress](Program& p) -> std::optional<WaitEnd> {
    if (AtCommandPrompt(p.reception.currentLine.View()) || p.call.loginFailed || progress.mainMenuSeen) {
      return WaitEnd::kMatched;
    }
    return std::nullopt;
  };
  WaitEnd end = WaitEnd::kDeadline;
  while (end == WaitEnd::kDeadline) {
    const Micros resend = progress.starSeen ? kForever : machine.clock->Now() + kResendInterval;
    end = WaitHost(
        program,
        {.capture = CaptureRule::kLogin, .afterByte = follow, .afterBurst = done, .deadline = resend});
    if (end == WaitEnd::kDeadline && !progress.starSeen) {
      machine.console.Put(kBel);
      static_cast<void>(SendCommand(program, "PCVAN"));
    }
  }
  if (end == WaitEnd::kMatched && progress.mainMenuSeen) end = WaitPrompt(program);
  EndSecretEcho(program);
  // Notices without their closing question leave the NEWS log open.
  CloseLog(program, program.logs.news);
  StatusLeft(machine, "");
  ClearStop(program);
  return end;
}

}  // namespace rumo
