// The download library's dialogue: "3", the file's number, "Y" and the
// protocol for a download, as a library of the host asks them; "2" and "Y"
// for an upload.
#include "host/download_library_place.h"

#include <optional>
#include <string>

#include "host/host_commands.h"
#include "host/host_texts.h"
#include "host/host_transfer.h"
#include "host/main_menu.h"
#include "host/menu_place.h"
#include "host/session.h"
#include "platform/sjis_text.h"

namespace rumo::host {
namespace {

constexpr std::string_view kConfirm = "よろしいですか(Y/N)=";
constexpr std::string_view kStartTransfer = "ファイル転送プログラムを起動して下さい。";
constexpr std::string_view kQuickVanProtocol = "2";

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

  void OnLine(Session& session, std::string_view line) override {
    const std::string answer = UpperAscii(line);
    switch (step_) {
      case Step::kMenu: return OnCommand(session, answer);
      case Step::kNumber: return OnNumber(session, answer);
      case Step::kConfirmDownload:
      case Step::kConfirmUpload: return OnConfirm(session, answer);
      case Step::kProtocol: return OnProtocol(session, answer);
      case Step::kAfterDownload: return Enter(session);
    }
  }

  void OnTransferEnded(Session& session, const HostTransfer& transfer) override {
    const bool completed = transfer.Ended()->reason == EndReason::kCompleted;
    session.Show("");
    if (transfer.IsUpload()) {
      session.Show(Sjis(completed ? "　アップロードを終了しました。" : "　アップロードを中止しました。"));
      step_ = Step::kMenu;
      AskCommand(session);
      return;
    }
    session.Show(Sjis(completed ? "　ダウンロードを終了しました。" : "　ダウンロードを中止しました。"));
    step_ = Step::kAfterDownload;
    session.Prompt(Sjis("リターンキーを押して下さい="));
  }

 private:
  enum class Step { kMenu, kNumber, kConfirmDownload, kProtocol, kConfirmUpload, kAfterDownload };

  void OnCommand(Session& session, const std::string& command) {
    if (command == "Q" || command == "OFF") return LogOff(session);
    if (command == "M") return session.Replace(MakeMainMenu(session));
    if (command == "1") {
      ShowList(session);
    } else if (command == "2") {
      step_ = Step::kConfirmUpload;
      session.Show(Sjis("　ファイルをアップロードします。"));
      session.Prompt(Sjis(kConfirm));
      return;
    } else if (command == "3") {
      step_ = Step::kNumber;
      session.Prompt(Sjis("ファイル番号="));
      return;
    } else if (!command.empty()) {
      session.Show(Sjis(kWrongCommand));
    }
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
    const std::vector<DownloadFile> files = session.Downloads();
    const std::optional<int> number = CommandNumber(answer);
    if (!number || *number < 1 || static_cast<std::size_t>(*number) > files.size()) {
      session.Show(Sjis("　そのファイルはありません。"));
      step_ = Step::kMenu;
      return AskCommand(session);
    }
    chosen_ = files[static_cast<std::size_t>(*number - 1)];
    session.Show(Sjis("　ファイル名: ") + chosen_.name + Sjis("  サイズ: ") +
                 std::to_string(chosen_.bytes.size()));
    step_ = Step::kConfirmDownload;
    session.Prompt(Sjis(kConfirm));
  }

  void OnConfirm(Session& session, const std::string& answer) {
    if (answer.empty()) return session.Prompt(Sjis(kConfirm));  // an empty line asks again
    if (answer != "Y") {
      step_ = Step::kMenu;
      return AskCommand(session);
    }
    if (step_ == Step::kConfirmUpload)
      return Transfer(session, std::make_unique<HostTransfer>(session.Faults()));
    step_ = Step::kProtocol;
    session.Show(Sjis("　１．ＸＭＯＤＥＭ"));
    session.Show(Sjis("　２．Ｑｕｉｃｋ－ＶＡＮ（＊）"));
    session.Prompt(Sjis("プロトコル="));
  }

  void OnProtocol(Session& session, const std::string& answer) {
    if (answer != kQuickVanProtocol) {
      session.Show(Sjis("　このプロトコルは、ただ今準備中です。"));
      return session.Prompt(Sjis("プロトコル="));
    }
    Transfer(session, std::make_unique<HostTransfer>(chosen_, session.Faults()));
  }

  void Transfer(Session& session, std::unique_ptr<HostTransfer> transfer) {
    session.Show(Sjis(kStartTransfer));
    session.StartTransfer(std::move(transfer));
  }

  Step step_ = Step::kMenu;
  DownloadFile chosen_;
};

}  // namespace

std::unique_ptr<Place> MakeDownloadLibrary() { return std::make_unique<DownloadLibraryPlace>(); }

}  // namespace rumo::host
