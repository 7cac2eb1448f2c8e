/*
 * Picks the user's editor from the environment and runs it on one file through the command
 * interpreter.
 */
#include "programs/text_editor.h"

#include <cstdlib>

#include "programs/console_handover.h"
#include "programs/run_interpreter.h"

namespace rumo {

std::string TextEditorCommand(const char* visual, const char* editor) {
  for (const char* command : {visual, editor}) {
    if (command != nullptr && command[0] != '\0') return command;
  }
  return "vi";
}

void EditText(Program& program, const std::string& path) {
  const std::string editor = TextEditorCommand(std::getenv("VISUAL"), std::getenv("EDITOR"));
  // Only the path is quoted: an editor value such as "vi -R" keeps its arguments.
  RunHandedOver(program, "/c " + editor + " " + QuoteForShell(path), {});
}

}  // namespace rumo
