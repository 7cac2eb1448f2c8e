// The file selector's view of the file system: one directory's entries with
// the colours their kinds are shown in, and the roots the drive letters
// name. The host's directories in the program, a fake in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen/palette.h"

namespace rumo {

// Entries beyond this many of a directory are not shown.
inline constexpr std::size_t kMaxListedEntries = 400;

// The colours of the entries' kinds; later rows win, and kDirectoryColour is
// what marks an entry as a directory.
inline constexpr std::uint8_t kFileColour = kYellow;     // any file
inline constexpr std::uint8_t kReadOnlyColour = kGreen;  // not writable by the user
inline constexpr std::uint8_t kHiddenColour = kBlue;     // a name starting with "."
inline constexpr std::uint8_t kSystemColour = kMagenta;  // a device, pipe or socket
inline constexpr std::uint8_t kDirectoryColour = kCyan;  // a directory (or a link to one)

struct DirectoryEntry {
  std::string name;  // the host's bytes, as the file system holds them
  std::uint8_t colour = kFileColour;
};

// "." first, ".." second, then the other names in byte order: at most
// kMaxListedEntries, the first ones in that order.
struct DirectoryListing {
  bool readable = false;
  std::vector<DirectoryEntry> entries;
};

class DirectorySource {
 public:
  virtual ~DirectorySource() = default;
  // The entries of dir (a path ending in "/").
  [[nodiscard]] virtual DirectoryListing Read(const std::string& dir) const = 0;
  // The directory (ending in "/") a drive letter "A".."Z" names, if any.
  [[nodiscard]] virtual std::optional<std::string> DriveRoot(char letter) const = 0;
  // The letter shown as the drive of dir.
  [[nodiscard]] virtual char DriveOf(const std::string& dir) const = 0;
};

// The host's file system: one tree, whose root "/" is drive C:.
class HostDirectories final : public DirectorySource {
 public:
  [[nodiscard]] DirectoryListing Read(const std::string& dir) const override;
  [[nodiscard]] std::optional<std::string> DriveRoot(char letter) const override;
  [[nodiscard]] char DriveOf(const std::string& dir) const override;
};

}  // namespace rumo
