// Reading a host directory for the selector: every entry is looked at, but
// only the first kMaxListedEntries in listing order are kept, so a huge
// directory costs time, never memory.
#include "widgets/directory_source.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <queue>

namespace rumo {
namespace {

constexpr char kHostDrive = 'C';

int Rank(const std::string& name) {
  if (name == ".") return 0;
  if (name == "..") return 1;
  return 2;
}

// The colour of one entry from what the file system says of it; a link
// counts as what it points to, a broken one as a file.
std::uint8_t ColourOf(int dirFd, const std::string& name) {
  struct stat info {};
  if (fstatat(dirFd, name.c_str(), &info, 0) != 0 &&
      fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
    return kFileColour;
  std::uint8_t colour = kFileColour;
  if (faccessat(dirFd, name.c_str(), W_OK, AT_EACCESS) != 0) colour = kReadOnlyColour;
  if (name.size() > 1 && name[0] == '.' && name != "..") colour = kHiddenColour;
  if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) colour = kSystemColour;
  if (S_ISDIR(info.st_mode)) colour = kDirectoryColour;
  return colour;
}

// "." and ".." first, then by bytes.
bool ListedBefore(const std::string& a, const std::string& b) {
  const int ra = Rank(a);
  const int rb = Rank(b);
  return ra != rb ? ra < rb : a < b;
}

}  // namespace

DirectoryListing HostDirectories::Read(const std::string& dir) const {
  DirectoryListing listing;
  const std::unique_ptr<DIR, int (*)(DIR*)> open(opendir(dir.c_str()), &closedir);
  DIR* handle = open.get();
  if (handle == nullptr) return listing;
  // The names that come last in listing order on top, to be dropped first.
  std::priority_queue<std::string, std::vector<std::string>, decltype(&ListedBefore)> kept(&ListedBefore);
  while (const dirent* entry = readdir(handle)) {
    kept.emplace(entry->d_name);
    if (kept.size() > kMaxListedEntries) kept.pop();
  }
  listing.readable = true;
  listing.entries.reserve(kept.size());
  for (; !kept.empty(); kept.pop()) listing.entries.push_back({.name = kept.top(), .colour = kFileColour});
  std::ranges::reverse(listing.entries);
  for (DirectoryEntry& entry : listing.entries) entry.colour = ColourOf(dirfd(handle), entry.name);
  return listing;
}

std::optional<std::string> HostDirectories::DriveRoot(char letter) const {
  if (letter == kHostDrive) return "/";
  return std::nullopt;
}

char HostDirectories::DriveOf(const std::string& /*dir*/) const { return kHostDrive; }

}  // namespace rumo
