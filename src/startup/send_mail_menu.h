// F9: the mail menu. A text or binary mail to a recipient typed or taken
// from the address list, a text mail written there and then in the user's
// editor (" Write  MAIL "), or an Addin PAD run, once the host is let go.
#pragma once

#include <string_view>

#include "core/program.h"
#include "widgets/directory_source.h"

namespace rumo {

// The host is held (RTS off) while the menu and its questions are open;
// the screen and the cursor are as before afterwards and the type-ahead
// empty. rumoDir is the folder of RUMO.USR. A request completed while the
// line is down is dropped.
void SendMailMenu(Program& program, const DirectorySource& directories, std::string_view rumoDir);

}  // namespace rumo
