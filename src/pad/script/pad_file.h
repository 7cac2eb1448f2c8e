// A PAD file opened for reading: a regular file only (a directory named
// PAD is no PAD), its bytes handed to a PadLineReader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/utilities/unique_fd.h"

namespace rumo {

// What tells one PAD file's bytes from another's: how many there are and an
// FNV-1a hash of them, so that an edited file is known as a new one.
struct PadFileIdentity {
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  bool operator==(const PadFileIdentity&) const = default;
};

class PadFile {
 public:
  // The file, or nothing when it is missing, unreadable or not a regular file.
  static std::optional<PadFile> Open(std::string_view path);

  // Up to room.size() bytes; 0 at the end. A read error is one of the
  // program's own file errors and ends the program with its report.
  std::size_t Read(std::span<std::uint8_t> room);

  // The identity of all the file's bytes; reading starts again at the first
  // byte afterwards. Errors end the program as Read's do.
  PadFileIdentity Identify();

 private:
  PadFile(UniqueFd fd, std::string path) : fd_(std::move(fd)), path_(std::move(path)) {}
  UniqueFd fd_;
  std::string path_;
};

}  // namespace rumo
