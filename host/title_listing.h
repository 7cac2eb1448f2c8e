// A listing shown a page at a time: each page ends at the command prompt
// and an empty line brings the next; past its end the host answers with its
// error line, which is how a caller knows the listing is over.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rumo::host {

class Session;

class TitleListing {
 public:
  static constexpr std::size_t kLinesPerPage = 20;

  // Shows the first page of lines (Shift-JIS), or the error line for none.
  void Start(Session& session, std::vector<std::string> lines);
  // The answer to an empty line; false when no listing is under way.
  bool Continue(Session& session);

 private:
  void ShowPage(Session& session);

  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool active_ = false;
};

}  // namespace rumo::host
