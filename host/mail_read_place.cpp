// Mail numbers count from the newest (1); a deletion renumbers the mails
// after it, so a caller deletes from the highest number down. Numbers the
// box does not hold are refused with the host's command error.
#include "host/mail_read_place.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/host_commands.h"
#include "host/host_texts.h"
#include "host/host_transfer.h"
#include "host/mail_lines.h"
#include "host/main_menu.h"
#include "host/menu_place.h"
#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// Lets a caller list, show, fetch and delete the mails of their own box. Each line typed goes to
// the handler of the current step_, which answers it and either stays or moves the step for the
// next line. The handlers work on the box inside the session's mail store, so read marks and
// deletions outlast this place. A mail's number is its index plus one, and ReadRange and
// MailNumber check it against the box's present size before it is used.
constexpr std::size_t kListPage = 10;
constexpr std::string_view kStartTransfer = "ファイル転送プログラムを起動して下さい。";
constexpr std::string_view kQuickVanProtocol = "2";

struct Range {
  int newest = 0;  // the lower number
  int oldest = 0;
};

// "3-1", "1-3", "2" or nothing (every mail), within 1..count.
std::optional<Range> ReadRange(std::string_view text, int count) {
  // Without a range, an empty box yields nothing, so a bare "RB" is then answered as a wrong
  // command.
  if (text.empty()) return count == 0 ? std::nullopt : std::optional<Range>(Range{1, count});
  const std::size_t dash = text.find('-');
  const std::optional<int> first = CommandNumber(text.substr(0, dash));
  // Without a dash the one number serves as both ends: "2" gives 2 to 2.
  const std::optional<int> second =
      dash == std::string_view::npos ? first : CommandNumber(text.substr(dash + 1));
  if (!first || !second) return std::nullopt;
  // The ends may come in either order: "3-1" and "1-3" both give newest 1 and oldest 3. With only
  // two mails in the box that range is refused whole, not cut to fit.
  const Range range{std::min(*first, *second), std::max(*first, *second)};
  if (range.newest < 1 || range.oldest > count) return std::nullopt;
  return range;
}

// The number after a command's letters, within 1..count.
std::optional<int> MailNumber(std::string_view text, int count) {
  const std::optional<int> number = CommandNumber(text);
  if (!number || *number < 1 || *number > count) return std::nullopt;
  return number;
}

class MailReadingPlace final : public Place {
 public:
  // Also run again by "F", so it resets the step and the list position itself.
  void Enter(Session& session) override {
    step_ = Step::kCommand;
    listed_ = 0;
    session.Show("");
    session.Show(ArrivalHeader(Box(session).size()));
    ShowPage(session);
  }

  void OnLine(Session& session, std::string_view line) override {
    const std::string command = UpperAscii(line);
    switch (step_) {
      case Step::kCommand: return OnCommand(session, command);
      case Step::kProtocol: return OnProtocol(session, command);
      case Step::kConfirmDelete: return OnConfirmDelete(session, command);
      // Lines typed during a transfer are dropped; OnTransferEnded reopens the command step.
      case Step::kTransfer: return;
    }
  }

  void OnTransferEnded(Session& session, const HostTransfer& transfer) override {
    session.Show("");
    session.Show(transfer.EndLine());
    step_ = Step::kCommand;
    AskCommand(session);
  }

 private:
  enum class Step { kCommand, kProtocol, kConfirmDelete, kTransfer };

  // The place is opened only for a caller who has logged in.
  static std::vector<Mail>& Box(Session& session) { return session.Mail().BoxOf(*session.User()); }

  void ShowPage(Session& session) {
    const std::vector<Mail>& box = Box(session);
    const std::size_t end = std::min(box.size(), listed_ + kListPage);
    // listed_ moves on with each entry, so the next call resumes there: a box of 23 is shown as
    // 1-10, 11-20 and 21-23.
    for (; listed_ < end; ++listed_) session.Show(ArrivalEntry(static_cast<int>(listed_ + 1), box[listed_]));
    AskCommand(session);
  }

  void Wrong(Session& session) {
    session.Show(Sjis(kWrongCommand));
    AskCommand(session);
  }

  void OnCommand(Session& session, const std::string& command) {
    if (AnswerHostCommand(session, command)) return;
    if (command == "M") return ReturnToMainMenu(session);
    if (command == "F") return Enter(session);  // the list again from the top
    std::vector<Mail>& box = Box(session);
    const int count = static_cast<int>(box.size());
    // An empty line turns the page while entries remain unlisted; after the last one it only asks
    // again.
    if (command.empty()) return listed_ < box.size() ? ShowPage(session) : AskCommand(session);
    if (command.starts_with("RB")) {
      const std::optional<Range> range = ReadRange(std::string_view(command).substr(2), count);
      if (!range) return Wrong(session);
      for (int n = range->oldest; n >= range->newest; --n) ShowMail(session, n, box[n - 1]);
      return AskCommand(session);
    }
    // Tested before "D", since a "DL" command starts with that letter too.
    if (command.starts_with("DL")) {
      const std::optional<int> number = MailNumber(std::string_view(command).substr(2), count);
      if (!number) return Wrong(session);
      if (!box[*number - 1].attachment) {
        session.Show(Sjis("　このメールにはファイルが添付されていません。"));
        return AskCommand(session);
      }
      // The file is held in the place because the protocol is answered by a later line, when the
      // number is no longer at hand.
      chosen_ = *box[*number - 1].attachment;
      step_ = Step::kProtocol;
      AskProtocol(session);
      return;
    }
    if (command.starts_with("D")) {
      const std::optional<int> number = MailNumber(std::string_view(command).substr(1), count);
      if (!number) return Wrong(session);
      toDelete_ = *number;
      step_ = Step::kConfirmDelete;
      session.Prompt(Sjis("メール ") + std::to_string(*number) + Sjis(" を削除しますか(Y/N)="));
      return;
    }
    Wrong(session);
  }

  static void AskProtocol(Session& session) {
    session.Show(Sjis("　１．ＸＭＯＤＥＭ"));
    session.Show(Sjis("　２．Ｑｕｉｃｋ－ＶＡＮ（＊）"));
    session.Prompt(Sjis("プロトコル="));
  }

  // mail must be the box's own element and not a copy: the mark set at the end is what the main
  // menu's unread check looks at.
  void ShowMail(Session& session, int number, Mail& mail) {
    session.Show(MailNumberLine(number, mail));
    session.Show(SenderLine(mail));
    session.Show(RecipientLine(*session.User()));
    session.Show(Sjis("件名　：") + mail.title);
    if (mail.attachment) {
      session.Show(Sjis("添付　：") + mail.attachment->name + "  " +
                   std::to_string(mail.attachment->bytes.size()) + Sjis("バイト"));
    }
    for (const std::string& line : mail.body) session.Show(line);
    session.Show("");
    mail.mark = MailMark::kRead;
  }

  void OnProtocol(Session& session, const std::string& answer) {
    // Any other answer, an empty one too, leaves the step as it is and asks again.
    if (answer != kQuickVanProtocol) {
      session.Show(Sjis(kProtocolNotReady));
      return session.Prompt(Sjis("プロトコル="));
    }
    step_ = Step::kTransfer;
    session.Show(Sjis(kStartTransfer));
    session.StartTransfer(std::make_unique<HostTransfer>(chosen_, session.Faults()));
  }

  void OnConfirmDelete(Session& session, const std::string& answer) {
    step_ = Step::kCommand;
    std::vector<Mail>& box = Box(session);
    // The box is looked up afresh and the number checked against it again, as erase needs an
    // element that exists.
    if (answer != "Y" || toDelete_ > static_cast<int>(box.size())) {
      session.Show(Sjis("　削除を取り消しました。"));
      return AskCommand(session);
    }
    box.erase(box.begin() + (toDelete_ - 1));
    // Keeps the count of listed entries within the shorter box: with 12 of 12 listed, deleting one
    // makes it 11.
    listed_ = std::min(listed_, box.size());
    session.Show(Sjis("削除されました。"));
    if (box.empty()) session.Show(Sjis("到着メールは全て削除しました。"));
    AskCommand(session);
  }

  Step step_ = Step::kCommand;
  std::size_t listed_ = 0;  // list entries shown so far
  int toDelete_ = 0;
  DownloadFile chosen_;
};

}  // namespace

std::unique_ptr<Place> MakeMailReading() { return std::make_unique<MailReadingPlace>(); }

void ReturnToMainMenu(Session& session) {
  // A menu's lines are fixed when it is built, so the old menu would keep its mail line as it was;
  // a newly built one takes its place.
  session.ReturnTo(1, false);
  session.Replace(MakeMainMenu(session));
}

}  // namespace rumo::host
