// Pages of a title or file listing.
#include "host/title_listing.h"

#include "host/host_texts.h"
#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {

// Keeps the lines and the position of the next one, so that each call shows one page. The listing
// stays active after its last page, and one more Continue gives the error line and ends it.
void TitleListing::Start(Session& session, std::vector<std::string> lines) {
  lines_ = std::move(lines);
  next_ = 0;
  active_ = true;
  ShowPage(session);
}

bool TitleListing::Continue(Session& session) {
  if (!active_) return false;
  ShowPage(session);
  return true;
}

void TitleListing::ShowPage(Session& session) {
  if (next_ >= lines_.size()) {
    session.Show(Sjis(kWrongCommand));
    active_ = false;
    return;
  }
  // With 45 lines the pages end at 20, 40 and 45.
  const std::size_t end = std::min(lines_.size(), next_ + kLinesPerPage);
  for (; next_ < end; ++next_) session.Show(lines_[next_]);
}

}  // namespace rumo::host
