// Library listings run from the newest file down, so "TL9999" starts at the
// newest and a page that shows a file older than the caller's pointer is the
// last one the caller needs.
#include "host/library_place.h"

#include <optional>

#include "host/host_commands.h"
#include "host/host_texts.h"
#include "host/menu_lines.h"
#include "host/menu_place.h"
#include "host/session.h"
#include "host/title_listing.h"
#include "platform/sjis_text.h"

namespace rumo::host {
namespace {

constexpr std::string_view kHeader = "番号　枚数　タイトル";

class LibraryPlace final : public Place {
 public:
  LibraryPlace(std::string title, const std::vector<LibraryFile>& files)
      : title_(std::move(title)), files_(files) {}

  void Enter(Session& session) override {
    session.Show("");
    session.Show(title_);
    if (files_.empty()) {
      ShowEmptyLibrary(session);
    } else {
      List(session, files_.back().number);
    }
    AskCommand(session);
  }

  void OnLine(Session& session, std::string_view line) override {
    const std::string command = UpperAscii(line);
    if (command.empty()) {
      listing_.Continue(session);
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

 private:
  // The files numbered from and below, newest first.
  void List(Session& session, int from) {
    std::vector<std::string> lines;
    for (std::size_t i = files_.size(); i-- > 0;) {
      const LibraryFile& file = files_[i];
      if (file.number > from) continue;
      lines.push_back(FourColumns(file.number) + "  " + FourColumns(file.sheets) + "  " + file.title);
    }
    if (!lines.empty()) session.Show(Sjis(kHeader));
    listing_.Start(session, std::move(lines));
  }

  std::string title_;
  const std::vector<LibraryFile>& files_;
  TitleListing listing_;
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
