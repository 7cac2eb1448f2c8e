// The rumo program's entry point.
#include <cstdlib>

#include "startup/startup.h"

int main(int /*argc*/, char** argv) {
  rumo::StartupInput input;
  input.rumoVariable = std::getenv("RUMO");
  input.program = rumo::LocateThisProgram(argv[0]);
  rumo::StdoutConsole console;
  rumo::Program program;
  return rumo::RunProgram(program, input, console);
}
