// The digest as one HTML page: the new messages by service and room, then
// the mails, the transfers, the billing, the call and the news.
#pragma once

#include <string>

#include "digest/digest.h"

namespace rumo {

struct DigestPageSetting {
  std::string heading;  // UTF-8, says what the page covers: "1995/03/04 09:05 の巡回"
  // The DOWN directory as seen from the page, ending in "/" (or empty for
  // the page's own folder): where the downloads' links point.
  std::string downloads;
};

[[nodiscard]] std::string DigestPage(const Digest& digest, const DigestPageSetting& setting);

}  // namespace rumo
