#include "startup/edit_pad.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/utilities/fatal_error.h"
#include "platform/utilities/file_tests.h"
#include "programs/console_handover.h"
#include "programs/run_interpreter.h"

namespace rumo {
namespace {

constexpr std::string_view kFallbackEditor = "vi";

// Never truncates: a PAD file that exists but cannot be read keeps its text.
void EnsureFileExists(const std::string& path) {
  if (FileExists(path)) return;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) FatalIoErrorFromErrno(IoOperation::kCreate, path);
  if (close(fd) != 0) FatalIoErrorFromErrno(IoOperation::kClose, path);
}

// Without an editor the interpreter would try to run the PAD file itself.
std::string EditorOf(std::string_view editorCommand) {
  if (editorCommand.find_first_not_of(' ') != std::string_view::npos) return std::string(editorCommand);
  const char* editor = std::getenv("EDITOR");
  return editor != nullptr && editor[0] != '\0' ? editor : std::string(kFallbackEditor);
}

}  // namespace

void EditPad(Program& program, std::string_view editorCommand, std::string_view padDir) {
  const std::string pad = std::string(padDir) + "PAD";
  EnsureFileExists(pad);
  RunInteractive(program, "/c " + EditorOf(editorCommand) + " " + QuoteForShell(pad));
}

}  // namespace rumo
