// The download library's dialogue: "3" and the file's number lead to the
// download every library of the host takes; "2" and "Y" upload a file.
#include "host/download_library_place.h"

#include <optional>
#include <string>

#include "host/download_dialogue.h"
#include "host/host_commands.h"
#include "host/host_texts.h"
#include "host/host_transfer.h"
#include "host/main_menu.h"
#include "host/menu_place.h"
#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// Runs the caller's stay in the file library as a small state machine over the lines the caller
// sends. A line goes to the shared download dialogue first, and the library's own step reads it
// when the dialogue has nothing under way. A download and an upload each end in a transfer handed
// to the session, which reports back through OnTransferEnded. Whatever the outcome, the caller is
// led back to the command prompt.
constexpr std::string_view kUploadQuestion = "よろしいですか(Y/N)=";
constexpr std::string_view kStartTransfer = "ファイル転送プログラムを起動して下さい。";

class DownloadLibraryPlace final : public Place {
 public:
  void Enter(Session& session) override {
    step_ = Step::kMenu;
    session.Reach("downloads");
    session.Show("");
    session.Show(Sjis("　＝＝＝ファイルライブラリ＝＝＝  (LIB)"));
    session.Show(Sjis("　１．ファイル一覧"));
    session.Show(Sjis("　２．アップロード"));
    session.Show(Sjis("　３．ダウンロード"));
    session.Show("");
    AskCommand(session);
  }

  // The dialogue has to see the line first: OnNumber has already set step_ back to kMenu when a
  // download is offered, so the "Y" that confirms it would otherwise be read as a menu command and
  // refused. When the dialogue is over, Enter shows the whole menu again.
  void OnLine(Session& session, std::string_view line) override {
    const std::string answer = UpperAscii(line);
    switch (download_.OnLine(session, answer)) {
      case DownloadDialogue::Answer::kTaken: return;
      case DownloadDialogue::Answer::kFinished: return Enter(session);
      case DownloadDialogue::Answer::kNotMine: break;
    }
    switch (step_) {
      case Step::kMenu: return OnCommand(session, answer);
      case Step::kNumber: return OnNumber(session, answer);
      case Step::kConfirmUpload: return OnConfirmUpload(session, answer);
    }
  }

  // An upload was started without the dialogue, so its end is shown here and no Return is asked
  // for.
  void OnTransferEnded(Session& session, const HostTransfer& transfer) override {
    if (!transfer.IsUpload()) return download_.OnTransferEnded(session, transfer);
    session.Show("");
    session.Show(transfer.EndLine());
    step_ = Step::kMenu;
    AskCommand(session);
  }

 private:
  // Which prompt the next line answers; it stays at kMenu while download_ asks its own questions.
  enum class Step { kMenu, kNumber, kConfirmUpload };

  void OnCommand(Session& session, const std::string& command) {
    if (command == "Q" || command == "OFF") return LogOff(session);
    if (command == "M") return session.Replace(MakeMainMenu(session));
    if (command == "1") {
      ShowList(session);
    } else if (command == "2") {
      step_ = Step::kConfirmUpload;
      session.Show(Sjis("　ファイルをアップロードします。"));
      session.Prompt(Sjis(kUploadQuestion));
      return;
    } else if (command == "3") {
      step_ = Step::kNumber;
      session.Prompt(Sjis("ファイル番号またはコマンド="));
      return;
    } else if (!command.empty()) {
      session.Show(Sjis(kWrongCommand));
    }
    // Reached after the list, a wrong command or an empty line; the branches above that return
    // have moved on or set a prompt of their own.
    AskCommand(session);
  }

  void ShowList(Session& session) {
    const std::vector<DownloadFile> files = session.Downloads();
    if (files.empty()) session.Show(Sjis("　登録されているファイルはありません。"));
    for (std::size_t i = 0; i < files.size(); ++i) {
      session.Show(std::to_string(i + 1) + "  " + files[i].name + "  " +
                   std::to_string(files[i].bytes.size()));
    }
  }

  void OnNumber(Session& session, const std::string& answer) {
    step_ = Step::kMenu;
    const std::vector<DownloadFile> files = session.Downloads();
    const std::optional<int> number = CommandNumber(answer);
    // "0" is a number to CommandNumber, so the lower bound is needed; it also keeps the cast from
    // seeing a negative value. With two files, "1" and "2" pass and "3" is refused.
    if (!number || *number < 1 || static_cast<std::size_t>(*number) > files.size()) {
      session.Show(Sjis("　そのファイルはありません。"));
      return AskCommand(session);
    }
    // Offer takes the file by value, so the dialogue's copy outlives this local list.
    download_.Offer(session, files[static_cast<std::size_t>(*number - 1)]);
  }

  void OnConfirmUpload(Session& session, const std::string& answer) {
    if (answer.empty()) return session.Prompt(Sjis(kUploadQuestion));  // an empty line asks again
    step_ = Step::kMenu;
    if (answer != "Y") return AskCommand(session);
    session.Show(Sjis(kStartTransfer));
    session.StartTransfer(std::make_unique<HostTransfer>(session.Faults()));
  }

  Step step_ = Step::kMenu;
  // This library spells its Quick VAN entry in katakana.
  DownloadDialogue download_{ProtocolMenu{{"　１．ＸＭＯＤＥＭ", "　２．クイックＶＡＮ（＊）"}, "2"}};
};

}  // namespace

std::unique_ptr<Place> MakeDownloadLibrary() { return std::make_unique<DownloadLibraryPlace>(); }

}  // namespace rumo::host
