#include "programs/quick_van_program.h"

#include "programs/console_handover.h"
#include "programs/run_interpreter.h"
#include "widgets/file_selector.h"

namespace rumo {
namespace {

constexpr std::string_view kQvCommand = "/C QV.EXE ";

}  // namespace

std::string QvSendCommandLine(std::string_view options, std::string_view file) {
  return std::string(kQvCommand) + std::string(options) + " " + QuoteForShell(file);
}

void RunQvSend(Program& program, std::string_view file, std::string_view options) {
  RunHandedOver(program, QvSendCommandLine(options, file), {});
}

void ChooseAndRunQvSend(Program& program, const DirectorySource& directories, const std::string& dir,
                        std::string_view options, bool capitals) {
  const std::string file = ChooseFileKeepingScreen(program.machine, directories, dir, capitals);
  if (!file.empty()) RunQvSend(program, file, options);
}

void RunQvReceive(Program& program, std::string_view options) {
  RunHandedOver(program, std::string(kQvCommand) + std::string(options), {});
}

}  // namespace rumo
