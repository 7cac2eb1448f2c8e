#include "startup/quit_dialog.h"

#include <string>

#include "platform/utilities/sjis_text.h"
#include "widgets/message_box.h"

namespace rumo {

bool QuitDialog(Machine& machine) {
  static const std::string question = Sjis(" 終了しますか(Yes/No) ");
  return AskYesNo(machine, question);
}

}  // namespace rumo
