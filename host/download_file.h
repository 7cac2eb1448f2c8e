// A file the host offers for download by Quick VAN (and one a caller
// uploaded): its name as the VFILE announces it and its bytes.
#pragma once

#include <string>

namespace rumo::host {

struct DownloadFile {
  std::string name;  // at most 12 bytes
  std::string bytes;
};

}  // namespace rumo::host
