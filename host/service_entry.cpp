// The code prompts answer a known code with the service (after its
// password) and anything else with the host's error, back at the menu the
// caller came from.
#include "host/service_entry.h"

#include <array>

#include "host/billing.h"
#include "host/download_library_place.h"
#include "host/host_commands.h"
#include "host/host_texts.h"
#include "host/mail_read_place.h"
#include "host/mail_send_place.h"
#include "host/menu_place.h"
#include "host/profile_place.h"
#include "host/service_menu.h"
#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// Brings a caller into a service, by a code typed at a corner's prompt or by a jump. OpenCorner
// shows a menu or a list and then lets CodePromptPlace ask; Jump handles fixed words first and
// then service codes. Both ways meet in EnterService, which goes back to a given depth, asks the
// password if there is one, and ends in OpenService. That depth is carried along, so a wrong
// password returns the caller to where the service would have been opened. This table supplies
// each corner's prompt and the kinds it accepts.
struct CornerText {
  CodeCorner corner;
  std::string_view prompt;
  std::array<ServiceKind, 2> kinds;  // the kinds its code prompt takes
};
// A corner with a single kind names it twice to fill both slots, so Takes needs no special case.
// The first row is also what TextOf falls back on.
constexpr std::array kCorners = {
    CornerText{CodeCorner::kSigVap, "グループコードまたはコマンド=", {ServiceKind::kSig, ServiceKind::kVap}},
    CornerText{CodeCorner::kBbs, "グループコードまたはコマンド=", {ServiceKind::kBbs, ServiceKind::kBbs}},
    CornerText{CodeCorner::kCug, "ＣＵＧコードまたはコマンド=", {ServiceKind::kCug, ServiceKind::kCug}},
    CornerText{CodeCorner::kCircle, "サークルコード：", {ServiceKind::kCircle, ServiceKind::kCircle}},
    CornerText{CodeCorner::kClub, "クラブコード：", {ServiceKind::kClub, ServiceKind::kClub}},
};

// The reference is to an element of the constant table, so places and lambdas may keep it.
const CornerText& TextOf(CodeCorner corner) {
  for (const CornerText& text : kCorners) {
    if (text.corner == corner) return text;
  }
  return kCorners.front();
}

bool Takes(const CornerText& text, ServiceKind kind) {
  return text.kinds[0] == kind || text.kinds[1] == kind;
}

// Shows the entry text and the service's main menu.
void OpenService(Session& session, const Service& service) {
  for (const std::string& line : service.entryText) session.Show(line);
  // Set before the push, when the menu's depth is still one more than the present one.
  session.Call().serviceDepth = session.Depth() + 1;
  session.Push(MakeServiceMenu(service));
}

class PasswordPlace final : public Place {
 public:
  // depth: where the caller goes back to after a wrong password.
  PasswordPlace(const Service& service, std::size_t depth) : service_(service), depth_(depth) {}

  void Enter(Session& session) override { session.Prompt("PASSWORD: ", true); }
  void OnLine(Session& session, std::string_view line) override {
    session.ReturnTo(depth_, false);
    if (line == service_.password) {
      OpenService(session, service_);
      return;
    }
    session.Show(Sjis("パスワードが間違っています。"));
    AskCommand(session);
  }

 private:
  const Service& service_;
  std::size_t depth_;
};

// Leaves every place above depth and enters the service, asking its
// password first when it has one.
void EnterService(Session& session, const Service& service, std::size_t depth) {
  // Going back first puts the password prompt, or the service's menu, directly above depth.
  session.ReturnTo(depth, false);
  if (service.password.empty()) {
    OpenService(session, service);
  } else {
    // Given the same depth, so success and failure both start from the same place below.
    session.Push(std::make_unique<PasswordPlace>(service, depth));
  }
}

class CodePromptPlace final : public Place {
 public:
  explicit CodePromptPlace(const CornerText& text) : text_(text) {}

  void Enter(Session& session) override { session.Prompt(Sjis(text_.prompt)); }
  void OnLine(Session& session, std::string_view line) override {
    const std::string command = UpperAscii(line);
    // The host's commands come first, so a service code spelled like one of them is not looked up
    // here.
    if (AnswerHostCommand(session, command)) return;
    // The place beneath this prompt: with the prompt at depth 3 this is 2, and a service opened
    // from here takes the prompt's position.
    const std::size_t below = session.Depth() - 1;
    const Service* service = FindService(session.Data().services, command);
    // A code has to fit the corner as well: a club's code typed at the CUG prompt is answered like
    // an unknown one.
    if (service != nullptr && Takes(text_, service->kind)) {
      EnterService(session, *service, below);
      return;
    }
    session.ReturnTo(below, false);
    // An empty line or "F" is a quiet way back, without the error line.
    if (!command.empty() && command != "F") session.Show(Sjis(kWrongCommand));
    AskCommand(session);
  }

 private:
  const CornerText& text_;
};

void ShowServiceList(Session& session, const CornerText& text) {
  for (const Service& service : session.Data().services) {
    if (!Takes(text, service.kind)) continue;
    std::string line = Sjis("　") + service.code;
    // Titles line up at byte 12, counting the two bytes of the wide blank: "ABC" makes 5 bytes and
    // is padded to 12. A code of 12 letters makes 14 and gets 16, so two blanks remain between
    // code and title.
    line.resize(std::max<std::size_t>(line.size() + 2, 12), ' ');
    session.Show(line + service.title);
  }
}

void AskCode(Session& session, CodeCorner corner) {
  session.Push(std::make_unique<CodePromptPlace>(TextOf(corner)));
}

// Here the text already contains the number, so command and label must be kept in step by hand.
MenuEntry Entry(std::string command, std::string_view text, std::function<void(Session&)> choose = {}) {
  return MenuEntry{std::move(command), Sjis(text), std::move(choose)};
}

void ShowCornerGuide(Session& session, std::string_view what) {
  session.Show(Sjis("　") + Sjis(what) + Sjis("は、会員の方だけがご利用になれます。"));
  session.Show(Sjis("　コードとパスワードは、主宰者にお問い合わせ下さい。"));
}

// The menus of "J CIRCLE" and "J CLUB": the corner's own menu, from which
// the code prompt is one entry.
std::unique_ptr<Place> MakeCornerMenu(CodeCorner corner) {
  const CornerText& text = TextOf(corner);
  // Catching by reference works beyond this function because text refers into kCorners, not to a
  // local object.
  const auto list = [&text](Session& session) { ShowServiceList(session, text); };
  if (corner == CodeCorner::kCircle) {
    return std::make_unique<MenuPlace>(
        "service_menu", Sjis("　＝＝＝サークル＝＝＝  (CIRCLE)"),
        std::vector<MenuEntry>{
            Entry("1", "　１．このコーナーの案内", [](Session& s) { ShowCornerGuide(s, "サークル"); }),
            Entry("2", "　２．サークルに入る", [](Session& s) { AskCode(s, CodeCorner::kCircle); }),
            Entry("3", "　３．サークル一覧", list),
        },
        AnswerServiceCommand);
  }
  return std::make_unique<MenuPlace>(
      "service_menu", Sjis("　＝＝＝クラブ＝＝＝  (CLUB)"),
      std::vector<MenuEntry>{
          Entry("1", "　１．このコーナーの案内", [](Session& s) { ShowCornerGuide(s, "クラブ"); }),
          Entry("2", "　２．クラブ一覧", list),
          Entry("3", "　３．クラブの作り方"),
          Entry("4", "　４．クラブに入る", [](Session& s) { AskCode(s, CodeCorner::kClub); }),
      },
      AnswerServiceCommand);
}

}  // namespace

void OpenCorner(Session& session, CodeCorner corner) {
  // Circles and clubs get a menu first; their code prompt and list are entries of it.
  if (corner == CodeCorner::kCircle || corner == CodeCorner::kClub) {
    session.Push(MakeCornerMenu(corner));
    return;
  }
  // CUGs are left out of the listing, so their callers see the prompt alone.
  if (corner != CodeCorner::kCug) ShowServiceList(session, TextOf(corner));
  AskCode(session, corner);
}

// The words are compared exactly, so target must come in capitals. On false nothing was shown and
// the caller has not moved, which leaves the answer to whoever called.
bool Jump(Session& session, std::string_view target) {
  const auto open = [&session](auto&& how) {
    // Must run before how, so that what how opens lies on the bottom place and not on the one the
    // caller jumped from.
    session.ReturnTo(1, false);
    how();
    return true;
  };
  if (target == "CIRCLE") return open([&] { OpenCorner(session, CodeCorner::kCircle); });
  if (target == "CLUB") return open([&] { OpenCorner(session, CodeCorner::kClub); });
  if (target == "CUG") return open([&] { OpenCorner(session, CodeCorner::kCug); });
  if (target == "RYOKIN") return open([&] { session.Push(MakeBillingMenu()); });
  // The mail service is one's own: only a caller who has logged in has a box.
  if (target == "READ" && session.User() != nullptr) return open([&] { session.Push(MakeMailReading()); });
  // Without a user the word is not taken here and goes on to the service lookup like any other
  // code.
  if (target == "SEND" && session.User() != nullptr) return open([&] { session.Push(MakeMailSending()); });
  if (target == "USERS") return open([&] { OpenProfiles(session); });
  if (target == "LIB") return open([&] { session.Replace(MakeDownloadLibrary()); });
  const Service* service = FindService(session.Data().services, target);
  // Circles and clubs are entered through their corners only.
  if (service == nullptr || service->kind == ServiceKind::kCircle || service->kind == ServiceKind::kClub) {
    return false;
  }
  // Depth 1 is also where a wrong password after a jump ends, not the place the jump was made
  // from.
  EnterService(session, *service, 1);
  return true;
}

}  // namespace rumo::host
