/*
 * Opens a PAD file, hands out its bytes and sums them up as a size and a hash. Identify reads
 * through Read on the same descriptor, so both share one file offset: a call between two Reads
 * sends the reader back to the first byte. Failures after opening end the program and name the
 * stored path.
 */
#include "pad/script/pad_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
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
    // EINTR means a signal came before any byte was read, so the same read is simply tried again.
    if (errno != EINTR) FatalIoErrorFromErrno(IoOperation::kRead, path_);
  }
}

PadFileIdentity PadFile::Identify() {
  constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
  constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;
  const auto rewind = [this] {
    if (::lseek(fd_.Get(), 0, SEEK_SET) != 0) FatalIoErrorFromErrno(IoOperation::kRead, path_);
  };
  rewind();
  PadFileIdentity identity{0, kFnvOffset};
  std::array<std::uint8_t, 4096> buffer{};
  for (std::size_t n = Read(buffer); n > 0; n = Read(buffer)) {
    identity.size += n;
    for (std::size_t i = 0; i < n; ++i) identity.hash = (identity.hash ^ buffer[i]) * kFnvPrime;
  }
  rewind();
  return identity;
}

}  // namespace rumo
