// The MAIL log read into the digest: the received mails under their header
// lines and the sent ones under "Sent mail".
#pragma once

#include <string_view>
#include <vector>

#include "digest/digest.h"

namespace rumo {

// Each "---/ " header starts a mail: a received one names its sender and
// date there, its "#" line is left out and its "件名" line gives the subject;
// a sent one takes its "To:" and "SUB:" lines. Text before the first header
// is a mail without a header.
[[nodiscard]] std::vector<DigestMail> ReadMailLog(std::string_view bytes);

}  // namespace rumo
