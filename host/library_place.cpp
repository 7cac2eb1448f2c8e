// Library listings run from the newest file down, so "TL9999" starts at the
// newest and a page that shows a file older than the caller's pointer is the
// last one the caller needs. A download names the file, then the part of it
// ("番号　枚数" counts an entry's parts); an empty answer takes the first.
#include "host/library_place.h"

#include <optional>

#include "host/download_dialogue.h"
#include "host/host_commands.h"
#include "host/host_texts.h"
#include "host/menu_lines.h"
#include "host/menu_place.h"
#include "host/session.h"
#include "host/title_listing.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {
namespace {

// Lists a library's files and leads the caller from a file to one of its parts and into a
// download. Each line goes to download_ first, then to the question step_ stands at, and otherwise
// counts as a command. OnFile and OnPart put step_ back to kCommand before they look at the
// answer, so a wrong one leaves the caller at the command prompt.
constexpr std::string_view kHeader = "番号　枚数　タイトル";
constexpr std::string_view kNoSuchFile = "　そのファイルはありません。";

class LibraryPlace final : public Place {
 public:
  LibraryPlace(std::string title, const std::vector<LibraryFile>& files)
      : title_(std::move(title)), files_(files) {}

  void Enter(Session& session) override {
    session.Show("");
    // The title goes out without Sjis, as do the files' titles and part names, so they must
    // already be in the caller's encoding.
    session.Show(title_);
    if (files_.empty()) {
      ShowEmptyLibrary(session);
    } else {
      // With the files in ascending order, the last one's number as the limit lets them all
      // through.
      List(session, files_.back().number);
    }
    AskCommand(session);
  }

  void OnLine(Session& session, std::string_view line) override {
    const std::string command = UpperAscii(line);
    // The dialogue has to come first: its protocol menu also uses "3", which here asks for a file.
    switch (download_.OnLine(session, command)) {
      case DownloadDialogue::Answer::kTaken: return;
      case DownloadDialogue::Answer::kFinished: return AskCommand(session);
      case DownloadDialogue::Answer::kNotMine: break;
    }
    switch (step_) {
      case Step::kCommand: break;
      case Step::kFile: return OnFile(session, command);
      case Step::kPart: return OnPart(session, command);
    }
    if (command.empty()) {
      listing_.Continue(session);
    } else if (command == "3") {
      step_ = Step::kFile;
      return session.Prompt(Sjis("ファイル番号またはコマンド="));
    } else if (command.rfind("TL", 0) == 0) {
      if (const std::optional<int> from = CommandNumber(std::string_view(command).substr(2))) {
        List(session, *from);
      } else {
        session.Show(Sjis(kWrongCommand));
      }
    } else if (AnswerServiceCommand(session, command)) {
      return;
    } else {
      session.Show(Sjis(kWrongCommand));
    }
    AskCommand(session);
  }

  void OnTransferEnded(Session& session, const HostTransfer& transfer) override {
    download_.OnTransferEnded(session, transfer);
  }

 private:
  enum class Step { kCommand, kFile, kPart };

  // The files numbered from and below, newest first.
  void List(Session& session, int from) {
    std::vector<std::string> lines;
    // The index is tested before it is lowered, so the body sees size - 1 down to 0 and an empty
    // vector gives no round. From 3, files 1 to 5 are listed as 3, 2, 1.
    for (std::size_t i = files_.size(); i-- > 0;) {
      const LibraryFile& file = files_[i];
      if (file.number > from) continue;
      lines.push_back(FourColumns(file.number) + "  " + FourColumns(file.sheets) + "  " + file.title);
    }
    // When no file is numbered from or below, the header is left out, but the listing is still
    // restarted with no lines.
    if (!lines.empty()) session.Show(Sjis(kHeader));
    listing_.Start(session, std::move(lines));
  }

  // The file's parts, numbered, and the prompt for one of them.
  void OnFile(Session& session, const std::string& command) {
    step_ = Step::kCommand;
    const std::optional<int> number = CommandNumber(command);
    chosen_ = nullptr;
    for (const LibraryFile& file : files_) {
      // A file without parts counts as not found, so OnPart can rely on part 1 being there. If two
      // files share a number, the later one is taken.
      if (number && file.number == *number && !file.parts.empty()) chosen_ = &file;
    }
    if (chosen_ == nullptr) {
      if (!command.empty() && AnswerServiceCommand(session, command)) return;
      session.Show(Sjis(kNoSuchFile));
      return AskCommand(session);
    }
    session.Show(Sjis("　") + chosen_->title);
    for (std::size_t i = 0; i < chosen_->parts.size(); ++i) {
      const DownloadFile& part = chosen_->parts[i];
      session.Show(ItemLabel(static_cast<int>(i) + 1) + part.name + "  " + std::to_string(part.bytes.size()));
    }
    step_ = Step::kPart;
    AskCommand(session);
  }

  void OnPart(Session& session, const std::string& command) {
    step_ = Step::kCommand;
    const std::optional<int> number = command.empty() ? 1 : CommandNumber(command);
    // Part numbers start at 1 and the index at 0, so answer 2 offers parts[1]; 0 or a number past
    // the last part is tried as a service command.
    if (!number || *number < 1 || static_cast<std::size_t>(*number) > chosen_->parts.size()) {
      if (AnswerServiceCommand(session, command)) return;
      session.Show(Sjis(kNoSuchFile));
      return AskCommand(session);
    }
    download_.Offer(session, chosen_->parts[static_cast<std::size_t>(*number - 1)]);
  }

  std::string title_;
  const std::vector<LibraryFile>& files_;
  TitleListing listing_;
  Step step_ = Step::kCommand;
  // Points into files_, so the vector must not grow while a part is being asked for.
  const LibraryFile* chosen_ = nullptr;
  DownloadDialogue download_{
      ProtocolMenu{{"　１．ＸＭＯＤＥＭ", "　２．ＢーＰｌｕｓ", "　３．Ｑｕｉｃｋ－ＶＡＮ"}, "3"}};
};

}  // namespace

std::unique_ptr<Place> MakeLibrary(std::string title, const std::vector<LibraryFile>& files) {
  return std::make_unique<LibraryPlace>(std::move(title), files);
}

void ShowEmptyLibrary(Session& session) {
  session.Show(Sjis(kHeader));
  session.Show(Sjis(kNoData));
}

}  // namespace rumo::host
