// Running a viewer tool with the console handed over, and the test for a
// tool this machine has.
#include "startup/run_tool.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "core/spawner.h"
#include "programs/console_handover.h"
#include "programs/run_interpreter.h"
#include "startup/pager_copy.h"

namespace rumo {
namespace {

constexpr std::string_view kDefaultPager = "less";

bool Executable(const std::string& path) {
  struct stat st {};
  // Directories can carry execute permission too, hence the test for a regular file.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The value goes into the command line unquoted, so a PAGER with options, such as "less -R",
// works.
std::string PagerCommand() {
  const char* pager = std::getenv("PAGER");
  return pager != nullptr && pager[0] != '\0' ? pager : std::string(kDefaultPager);
}

void RunPager(Program& program, const std::string& path) {
  const std::optional<PrivateTempFile> copy = MakePagerCopy(path, program.machine.display->Charset());
  if (!copy) {
    if (program.spawner != nullptr) program.spawner->Print("cannot copy " + path + " for the pager");
    return;
  }
  RunInterpreter(program, " /c " + PagerCommand() + " " + QuoteForShell(copy->Path()));
}

}  // namespace

bool ToolFound(std::string_view toolCommand, std::string_view searchPath) {
  const std::size_t first = toolCommand.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  const std::string_view rest = toolCommand.substr(first);
  // Without a blank after the word find_first_of gives npos, and substr then takes all the rest.
  const std::string program(rest.substr(0, rest.find_first_of(" \t")));
  if (program.find('/') != std::string::npos) return Executable(program);
  // "/bin::/opt" tries /bin, then the current directory for the empty entry, then /opt. An empty
  // searchPath still makes one pass, over the current directory.
  for (;;) {
    const std::size_t colon = searchPath.find(':');
    const std::string_view dir = searchPath.substr(0, colon);
    if (Executable((dir.empty() ? std::string(".") : std::string(dir)) + "/" + program)) return true;
    if (colon == std::string_view::npos) return false;
    searchPath.remove_prefix(colon + 1);
  }
}

void RunTool(Program& program, std::string_view toolCommand, const std::string& path) {
  Machine& machine = program.machine;
  // Done before the branch, so that the pager and its "cannot copy" message also find the console
  // handed over; both paths meet again at TakeConsoleBack.
  HandConsoleOver(machine);
  const char* searchPath = std::getenv("PATH");
  if (ToolFound(toolCommand, searchPath != nullptr ? searchPath : "")) {
    RunInterpreter(program, " /C " + std::string(toolCommand) + " " + QuoteForShell(path));
  } else {
    RunPager(program, path);
  }
  TakeConsoleBack(machine);
}

}  // namespace rumo
