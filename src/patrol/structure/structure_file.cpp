// The structure file's name and its bytes from disk.
#include "patrol/structure/structure_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "patrol/structure/structure_file_reader.h"
#include "platform/utilities/fatal_error.h"
#include "platform/utilities/unique_fd.h"

namespace rumo {

std::string StructureFilePath(std::string_view wallDir, std::string_view code) {
  constexpr std::size_t kCodeBytes = 8;
  std::string name(code.substr(0, kCodeBytes));
  std::ranges::replace(name, '/', '_');
  return std::string(wallDir) + name + ".---";
}

std::optional<std::string> ReadStructureBytes(const std::string& path) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) return std::nullopt;
  // Read in chunks: the log viewer's list loads every service's file, and a
  // file is a few kilobytes, far below the cap.
  std::array<char, 4096> chunk{};
  std::string bytes;
  while (bytes.size() < kStructureFileMaxBytes) {
    const std::size_t want = std::min(chunk.size(), kStructureFileMaxBytes - bytes.size());
    const ssize_t n = ::read(fd.Get(), chunk.data(), want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EISDIR) return std::nullopt;  // a directory is no file
    if (n < 0) FatalIoErrorFromErrno(IoOperation::kRead, path);
    if (n == 0) break;
    bytes.append(chunk.data(), static_cast<std::size_t>(n));
  }
  return bytes;
}

std::optional<ServiceStructure> LoadStructureFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadStructureBytes(path);
  if (!bytes) return std::nullopt;
  return ReadStructureFile(*bytes);
}

}  // namespace rumo
