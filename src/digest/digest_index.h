// The DIGEST folder: the names of its pages, when each run was, and the
// index page that lists them newest first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dos_clock.h"

namespace rumo {

// "19950304-0905.html" for a run that began then; the n-th page of the same
// minute (n > 1) is "19950304-0905-n.html".
[[nodiscard]] std::string DigestFileName(const DosDateAndTime& began, int n);

struct DigestPageName {
  std::string file;
  std::string when;  // "1995/03/04 09:05"
  int n = 1;
};

// The name read back; nothing for a file that is no digest page.
[[nodiscard]] std::optional<DigestPageName> ReadDigestFileName(std::string_view file);

// The digest pages among the names, newest first.
[[nodiscard]] std::vector<DigestPageName> NewestFirst(const std::vector<std::string>& files);

[[nodiscard]] std::string DigestIndexPage(const std::vector<DigestPageName>& pages);

}  // namespace rumo
