// The program's own path: the path it was started by, made absolute
// The program's own path: the path it was started by, made absolute
// (searched on PATH when it has no "/") and normal ("./rumo" gives the
// folder itself), symlinks not resolved, so that a link to the binary in a
// folder of its own gives that folder its own files; and where another
// program's name is found on PATH.
#pragma once

#include <optional>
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

// Where a command name runs from: the first directory of searchPath (":"
// between them, an empty one is ".") holding an executable file of that
// name; a name with a "/" is its own path. Absent when there is none.
[[nodiscard]] std::optional<std::string> FindExecutable(std::string_view name, std::string_view searchPath);

}  // namespace rumo
