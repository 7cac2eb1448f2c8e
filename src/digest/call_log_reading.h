// The one-line-per-event logs read into the digest: UPDOWN.LOG's transfers
// and TELFEE.TEL's calls.
#pragma once

#include <string_view>
#include <vector>

#include "digest/digest.h"

namespace rumo {

// "95.03.20 21:05:09 DL[00:10] DATA    .BIN (1024.0 b/s)[Quick VAN] PC-VAN";
// a line that does not read so is kept whole in `line`.
[[nodiscard]] std::vector<DigestTransfer> ReadUpDownLog(std::string_view bytes);

// "1995/03/04 09:05:07 00:12:34    50  : PC-VAN 2400     "; a line that
// does not read so is kept whole in `line`.
[[nodiscard]] std::vector<DigestCall> ReadTelfeeLog(std::string_view bytes);

}  // namespace rumo
