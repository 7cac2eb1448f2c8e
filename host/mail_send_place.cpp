// The host's commands and "M" work at both address prompts, so a caller
// whose every address was refused simply goes on with its next command.
// Titles, bodies and the recipient list are bounded.
#include "host/mail_send_place.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/host_calendar.h"
#include "host/host_commands.h"
#include "host/host_texts.h"
#include "host/host_transfer.h"
#include "host/mail_read_place.h"
#include "host/mail_store.h"
#include "host/menu_place.h"
#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// Takes a mail from its addresses to its delivery. OnLine passes each line to the handling of
// step_: addresses gather in recipients_, then an empty line leads through title, body and
// confirmation, while "UP" leads through file kind, protocol, title and confirmation to a
// transfer. Both paths fill the same mail_ and meet in Deliver, the one method here that writes to
// the boxes, so leaving earlier stores nothing. Finish then gives the caller back to the main
// menu.
constexpr std::size_t kMaxTitleBytes = 40;
constexpr std::size_t kMaxBodyLines = 200;
// At this count a further address, even a repeated one, gets the error line; the caller can still
// go on with an empty line.
constexpr std::size_t kMaxRecipients = 50;
constexpr std::string_view kBodyEnd = "..";
constexpr std::string_view kAddressPrompt = "宛先コードまたはコマンド=";
constexpr std::string_view kExtraAddressPrompt = "追加宛先コードまたはコマンド=";
constexpr std::string_view kTitlePrompt = "タイトル：";
constexpr std::string_view kChoicePrompt = "コマンド=";

class MailSendingPlace final : public Place {
 public:
  void Enter(Session& session) override {
    session.Show("");
    session.Show(Sjis("　＝＝＝メール送信＝＝＝  (SEND)"));
    session.Prompt(Sjis(kAddressPrompt));
  }

  void OnLine(Session& session, std::string_view line) override {
    // Only codes and answers use the upper-case form; titles and body lines are taken from line,
    // with their letters as typed.
    const std::string command = UpperAscii(line);
    switch (step_) {
      case Step::kAddress: return OnAddress(session, command);
      case Step::kTitle:
        mail_.title = CutText(line, kMaxTitleBytes);
        step_ = Step::kBody;
        return;
      case Step::kBody:
        if (line == kBodyEnd) {
          step_ = Step::kConfirm;
          return AskChoice(session);
        }
        // The end mark is tested first, so it still works when the body is full; lines past the
        // 200th are dropped without a message.
        if (mail_.body.size() < kMaxBodyLines) mail_.body.emplace_back(line);
        return;
      case Step::kConfirm: return OnConfirm(session, command);
      case Step::kFileKind: return OnFileKind(session, command);
      case Step::kProtocol: return OnProtocol(session, command);
      case Step::kFileTitle:
        // Here the end mark cancels, whereas in a text mail's body it leads on to the choice.
        if (line == kBodyEnd) return Cancel(session);
        mail_.title = CutText(line, kMaxTitleBytes);
        step_ = Step::kFileConfirm;
        return session.Prompt(Sjis("よろしいですか="));
      case Step::kFileConfirm: return OnFileConfirm(session, command);
      case Step::kTransfer: return;
    }
  }

  void OnTransferEnded(Session& session, const HostTransfer& transfer) override {
    // Ended() must hold a value here. Any reason but kCompleted stores no mail and shows the
    // transfer's end line instead.
    const bool completed = transfer.Ended()->reason == EndReason::kCompleted;
    session.Show("");
    if (completed) {
      mail_.attachment = transfer.File();
      Deliver(session);
    } else {
      session.Show(transfer.EndLine());
    }
    Finish(session);
  }

 private:
  enum class Step {
    kAddress,
    kTitle,
    kBody,
    kConfirm,
    kFileKind,
    kProtocol,
    kFileTitle,
    kFileConfirm,
    kTransfer
  };

  void OnAddress(Session& session, const std::string& command) {
    if (AnswerHostCommand(session, command)) return;
    if (command == "M") return ReturnToMainMenu(session);
    // Taken before this line's address is added: it decides whether an empty line or "UP" can lead
    // on, and which prompt follows a refusal.
    const bool extra = !recipients_.empty();
    if (command.empty()) {
      if (!extra) return session.Prompt(Sjis(kAddressPrompt));
      session.Show(Sjis(kBodyEndNotice));
      step_ = Step::kTitle;
      return session.Prompt(Sjis(kTitlePrompt));
    }
    // With no recipient yet, "UP" is looked up like any other address.
    if (command == "UP" && extra) {
      session.Show(Sjis("　１．テキストファイル"));
      session.Show(Sjis("　２．バイナリファイル"));
      step_ = Step::kFileKind;
      return AskCommand(session);
    }
    const UserRecord* user = session.Data().FindUser(command);
    if (user != nullptr && recipients_.size() < kMaxRecipients) {
      // An address given twice is accepted but kept once, so its box gets one copy.
      if (std::find(recipients_.begin(), recipients_.end(), user) == recipients_.end())
        recipients_.push_back(user);
      return session.Prompt(Sjis(kExtraAddressPrompt));
    }
    if (extra) {
      session.Show(Sjis("追加宛先コードまたはコマンドが間違っています。"));
      return session.Prompt(Sjis(kExtraAddressPrompt));
    }
    session.Show(Sjis("宛先コードまたはコマンドが間違っています。"));
    session.Prompt(Sjis(kAddressPrompt));
  }

  static void AskChoice(Session& session) {
    session.Show(Sjis("　Ｇ：送信　　ＲＢ：確認　　Ａ：取消"));
    session.Prompt(Sjis(kChoicePrompt));
  }

  // "RB" shows the mail and stays on this step, so it can be repeated; "G" and "A" both end in
  // Finish. The host's commands are not tried here.
  void OnConfirm(Session& session, const std::string& command) {
    if (command == "G") {
      Deliver(session);
      return Finish(session);
    }
    if (command == "A") return Cancel(session);
    if (command == "RB") {
      std::string to = Sjis("宛先　：");
      for (const UserRecord* user : recipients_) to += user->id + " ";
      session.Show(to);
      session.Show(Sjis("件名　：") + mail_.title);
      for (const std::string& line : mail_.body) session.Show(line);
      return session.Prompt(Sjis(kChoicePrompt));
    }
    session.Show(Sjis(kWrongCommand));
    AskChoice(session);
  }

  void OnFileKind(Session& session, const std::string& command) {
    if (AnswerHostCommand(session, command)) return;
    if (command != "2") {
      session.Show(Sjis(kWrongCommand));
      return AskCommand(session);
    }
    session.Show(Sjis("　１．ＸＭＯＤＥＭ"));
    session.Show(Sjis("　２．Ｑｕｉｃｋ－ＶＡＮ（＊）"));
    step_ = Step::kProtocol;
    AskCommand(session);
  }

  void OnProtocol(Session& session, const std::string& command) {
    if (AnswerHostCommand(session, command)) return;
    if (command != "2") {
      session.Show(Sjis(kProtocolNotReady));
      return AskCommand(session);
    }
    session.Show(Sjis("行の先頭に「..」を入力すると、送信を取り消します。"));
    step_ = Step::kFileTitle;
    session.Prompt(Sjis(kTitlePrompt));
  }

  void OnFileConfirm(Session& session, const std::string& answer) {
    // An empty line only asks again; anything else but "Y" drops the mail.
    if (answer.empty()) return session.Prompt(Sjis("よろしいですか="));
    if (answer != "Y") return Cancel(session);
    step_ = Step::kTransfer;
    session.Show(Sjis("ファイル転送プログラムを起動して下さい。"));
    // Built without a file, unlike the transfer in mail reading: this one brings the file in, and
    // OnTransferEnded takes it from there.
    session.StartTransfer(std::make_unique<HostTransfer>(session.Faults()));
  }

  // The mail goes into every recipient's box; a full box is named.
  void Deliver(Session& session) {
    const UserRecord* sender = session.User();
    mail_.senderId = sender != nullptr ? sender->id : std::string();
    mail_.senderName = sender != nullptr ? sender->name : std::string();
    // Stamped at delivery, so a binary mail carries the time after its transfer, not the time its
    // title was typed.
    mail_.date = TodayText();
    mail_.time = NowTimeText();
    for (const UserRecord* user : recipients_) {
      // The store takes its mail by value, so each box gets its own copy and mail_ stays whole for
      // the next recipient. A full box does not stop the others.
      if (!session.Mail().Deliver(*user, mail_))
        session.Show(Sjis("　メールボックスが一杯です：") + user->id);
    }
    session.Show(Sjis("　メールを送信しました。"));
  }

  static void Cancel(Session& session) {
    session.Show(Sjis("　送信を取り消しました。"));
    Finish(session);
  }

  // Back at the main menu's command prompt.
  static void Finish(Session& session) {
    session.ReturnTo(1, false);
    AskCommand(session);
  }

  Step step_ = Step::kAddress;
  // Not owned: the user records must stay where they are until delivery.
  std::vector<const UserRecord*> recipients_;
  Mail mail_;
};

}  // namespace

std::unique_ptr<Place> MakeMailSending() { return std::make_unique<MailSendingPlace>(); }

}  // namespace rumo::host
