#include "startup/startup.h"

#include "config/load_configuration.h"
#include "platform/sjis_text.h"
#include "startup/init_reception.h"

namespace rumo {

bool CheckRumoVariable(const StartupInput& input, ConsoleOutput& console) {
  if (input.rumoVariable != nullptr && input.rumoVariable[0] != '\0') return true;
  PrintLine(console, Sjis("環境変数 RUMO が設定されていません。"));
  PrintLine(console, Sjis(" RUMO.EXE のディレクトリを設定して下さい"));
  return false;
}

int RunProgram(Program& program, const StartupInput& input, ConsoleOutput& console) {
  if (!CheckRumoVariable(input, console)) return 0;
  InitReception(program);
  LoadConfiguration(program.config, input.program, input.machine, console);
  return 0;
}

}  // namespace rumo
