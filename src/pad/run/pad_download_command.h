// "#DOWNLOAD": a library file fetched by Quick VAN, the built-in receiver
// or QV.EXE, into the DOWN directory.
#pragma once

#include <string_view>

#include "pad/run/pad_run.h"

namespace rumo {

// The block's "#JUMP=" service and menu item, its "#OSL=" library (and
// sub-library), "3", and the "#NO=" file and part; "Y" to the host's
// question, the number of its Quick VAN protocol (2 when its menu shows
// none), the transfer, Return and "M". The service is always entered.
void DownloadCommand(PadRun& run, std::string_view line);

}  // namespace rumo
