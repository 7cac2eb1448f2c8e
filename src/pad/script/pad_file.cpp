#include "pad/script/pad_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/utilities/fatal_error.h"

namespace rumo {

std::optional<PadFile> PadFile::Open(std::string_view path) {
  std::string name(path);
  UniqueFd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return PadFile(std::move(fd), std::move(name));
}

std::size_t PadFile::Read(std::span<std::uint8_t> room) {
  for (;;) {
    const ssize_t n = ::read(fd_.Get(), room.data(), room.size());
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) FatalIoErrorFromErrno(IoOperation::kRead, path_);
  }
}

}  // namespace rumo
