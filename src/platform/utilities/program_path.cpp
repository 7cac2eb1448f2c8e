/*
 * Works out the program's directory and base name from argv[0], and finds commands on a search
 * path. LocateThisProgram gathers the process's own values for LocateProgram, which searches with
 * FindExecutable when the name has no slash, makes the path absolute and normal, then splits it at
 * the last slash.
 */
#include "platform/utilities/program_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/utilities/normal_path.h"

namespace rumo {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  // The X bit alone is not enough: a directory carries it too, meaning it may be searched.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string Join(std::string_view dir, std::string_view name) {
  std::string path(dir.empty() ? "." : dir);
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace

std::optional<std::string> FindExecutable(std::string_view name, std::string_view searchPath) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string_view::npos) {
    std::string path(name);
    if (IsExecutableFile(path)) return path;
    return std::nullopt;
  }
  std::string_view rest = searchPath;
  while (true) {
    const auto colon = rest.find(':');
    // Without a colon substr takes all that is left, so the last entry is tried before the loop
    // gives up. An empty searchPath still tries one entry, ".".
    std::string candidate = Join(rest.substr(0, colon), name);
    if (IsExecutableFile(candidate)) return candidate;
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
}

ProgramPath LocateProgram(std::string_view argv0, std::string_view searchPath, std::string_view currentDir) {
  std::string path(argv0);
  if (path.find('/') == std::string::npos) {
    // When the search fails the bare name stays, and is then taken as lying in currentDir.
    if (std::optional<std::string> found = FindExecutable(argv0, searchPath)) path = std::move(*found);
  }
  if (path.empty() || path.front() != '/') path = Join(currentDir, path);
  path = NormalPath(path);  // "./rumo" names the folder, not "folder/./"

  const auto slash = path.rfind('/');
  ProgramPath result;
  result.directory = path.substr(0, slash + 1);
  std::string name = path.substr(slash + 1);
  // A leading dot is no extension: ".rumo" stays whole, while "rumo.bin" is cut to "rumo".
  if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  // toupper is undefined for negative values, which a plain char above 0x7F can be, hence the
  // cast.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  result.baseName = name;
  return result;
}

ProgramPath LocateThisProgram(const char* argv0) {
  const char* searchPath = std::getenv("PATH");
  std::array<char, 4096> cwd{};
  const std::string currentDir = ::getcwd(cwd.data(), cwd.size()) != nullptr ? cwd.data() : "/";
  return LocateProgram(argv0 != nullptr ? argv0 : "rumo", searchPath != nullptr ? searchPath : "",
                       currentDir);
}

}  // namespace rumo
