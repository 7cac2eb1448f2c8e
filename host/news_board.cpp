// Notice lines from the data file's "news" section.
#include "host/news_board.h"

#include "host/session.h"
#include "platform/utilities/sjis_text.h"

namespace rumo::host {

// Turns the session's news items into lines shown to the caller, either one headline per item or
// headline and body together. Both functions only read the data.
void ShowHeadlines(Session& session) {
  const std::string blank = Sjis("　");
  if (session.Data().news.empty()) session.Show(Sjis("　現在、お知らせはありません。"));
  for (const NewsItem& item : session.Data().news) {
    std::string line = blank;
    line += item.date;
    line += blank;
    line += item.title;
    session.Show(std::move(line));
  }
}

// Without news this shows nothing; a blank line closes each item.
void ShowNoticeTexts(Session& session) {
  for (const NewsItem& item : session.Data().news) {
    session.Show(Sjis("■") + item.date + Sjis("　") + item.title);
    for (const std::string& line : item.body) session.Show(line);
    session.Show("");
  }
}

}  // namespace rumo::host
