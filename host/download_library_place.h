// The download library: its list, a download of one of its files and an
// upload into it, both by Quick VAN after "ファイル転送プログラムを起動して下さい。".
// Reached with "LIB" from the main menu; "M" goes back there.
#pragma once

#include <memory>

#include "host/place.h"

namespace rumo::host {

[[nodiscard]] std::unique_ptr<Place> MakeDownloadLibrary();

}  // namespace rumo::host
