// The cfgconv program: converts RUMO.CFG of the current directory.
#include <cstdio>
#include <string_view>

#include "cfgconv/convert_config_file.h"

namespace {

constexpr const char* kUsage =
    "usage: cfgconv\n"
    "Converts RUMO.CFG of format 0.30 in the current directory to RUMO031.CFG of format 0.31.\n";

}  // namespace

int main(int argc, char** argv) {
  // Help is given only when it is the sole argument; "--help x" falls through to the error below
  // and exits with 2.
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc > 1) {
    std::fprintf(stderr, "cfgconv: unexpected argument \"%s\"\n%s", argv[1], kUsage);
    return 2;
  }
  rumo::StdoutConsole console(rumo::UseLocaleCharacters());
  // The directory needs its trailing slash, since the file names are appended to it directly.
  return rumo::ConvertConfigFile("./", console);
}
