#include "startup/forced_hang_up.h"

#include <string>

#include "platform/machine/line_send.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/message_box.h"

namespace rumo {

void ForcedHangUp(Machine& machine) {
  static const std::string question = Sjis(" 強制切断を行ないますか(Yes/No) ");
  constexpr int kQuestionX = 22;
  if (AskYesNoAt(machine, kQuestionX, question)) HangUp(machine);
}

}  // namespace rumo
