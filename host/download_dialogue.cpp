// The confirmation takes "Y" and refuses anything else; an empty line asks
// again, so a caller whose file needs no second number may answer it with
// one. A protocol the host does not run is refused and asked again.
#include "host/download_dialogue.h"

#include "host/host_texts.h"
#include "host/host_transfer.h"
#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

constexpr std::string_view kConfirm = "よろしいですか=";
constexpr std::string_view kProtocolPrompt = "プロトコル=";

}  // namespace

void DownloadDialogue::Offer(Session& session, DownloadFile file) {
  file_ = std::move(file);
  session.Show(Sjis("　ファイル名: ") + file_.name + Sjis("  サイズ: ") + std::to_string(file_.bytes.size()));
  step_ = Step::kConfirm;
  session.Prompt(Sjis(kConfirm));
}

DownloadDialogue::Answer DownloadDialogue::OnLine(Session& session, const std::string& answer) {
  switch (step_) {
    case Step::kIdle: return Answer::kNotMine;
    case Step::kConfirm:
      if (answer.empty()) {
        session.Prompt(Sjis(kConfirm));
        return Answer::kTaken;
      }
      if (answer != "Y") {
        step_ = Step::kIdle;
        return Answer::kFinished;
      }
      step_ = Step::kProtocol;
      for (const std::string_view line : menu_.lines) session.Show(Sjis(line));
      session.Prompt(Sjis(kProtocolPrompt));
      return Answer::kTaken;
    case Step::kProtocol:
      if (answer != menu_.quickVan) {
        session.Show(Sjis(kProtocolNotReady));
        session.Prompt(Sjis(kProtocolPrompt));
        return Answer::kTaken;
      }
      step_ = Step::kTransfer;
      session.Show(Sjis("ファイル転送プログラムを起動して下さい。"));
      session.Reach("download_start");
      session.StartTransfer(std::make_unique<HostTransfer>(file_, session.Faults()));
      return Answer::kTaken;
    case Step::kTransfer: return Answer::kTaken;  // the line carries the protocol
    case Step::kAfter: step_ = Step::kIdle; return Answer::kFinished;
  }
  return Answer::kNotMine;
}

void DownloadDialogue::OnTransferEnded(Session& session, const HostTransfer& transfer) {
  session.Show("");
  session.Show(transfer.EndLine());
  step_ = Step::kAfter;
  session.Prompt(Sjis("リターンキーを押して下さい="));
}

}  // namespace rumo::host
