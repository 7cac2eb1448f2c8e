#include "startup/forced_hang_up.h"

#include <string>

#include "dialogue/hang_up_call.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/message_box.h"

namespace rumo {

void ForcedHangUp(Program& program) {
  static const std::string question = Sjis(" 強制切断を行ないますか(Yes/No) ");
  constexpr int kQuestionX = 22;
  if (AskYesNoAt(program.machine, kQuestionX, question)) static_cast<void>(HangUpCall(program));
}

}  // namespace rumo
