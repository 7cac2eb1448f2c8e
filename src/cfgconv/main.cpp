// The cfgconv program: converts RUMO.CFG of the current directory.
#include "cfgconv/convert_config_file.h"

int main() {
  rumo::StdoutConsole console;
  return rumo::ConvertConfigFile("./", console);
}
