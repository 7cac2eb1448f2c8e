// The program's own path: the path it was started by, made absolute
// (searched on PATH when it has no "/") and normal ("./rumo" gives the
// folder itself), symlinks not resolved, so that a link to the binary in a
// folder of its own gives that folder its own files.
#pragma once

#include <string>
#include <string_view>

namespace rumo {

struct ProgramPath {
  std::string directory;  // absolute and normal, ending in "/"
  std::string baseName;   // the file name without extension, in capitals
};

// argv0 as the program was started, the PATH to search and the current
// directory to make a relative path absolute.
ProgramPath LocateProgram(std::string_view argv0, std::string_view searchPath, std::string_view currentDir);

// The same from the running process's argv[0], PATH and working directory.
ProgramPath LocateThisProgram(const char* argv0);

}  // namespace rumo
