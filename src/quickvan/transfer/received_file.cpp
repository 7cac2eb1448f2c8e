// The temporary file of a reception and its move into place.
#include "quickvan/transfer/received_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/utilities/fatal_error.h"
#include "platform/utilities/way_out.h"

namespace rumo {
namespace {

// Keeps a reception in a uniquely named temporary file until it is known to be whole. Create opens
// it and registers its removal for a way out of the process, Append and Cut work on the open
// descriptor, and Keep renames it or Discard unlinks it. The descriptor and the path are the
// shared state: -1 and an empty path mean there is nothing left to clean up, which lets Discard
// run repeatedly. RemoveLeftTemporaries recognises leftovers by the same stem and length that
// Create uses.
constexpr std::string_view kTemporaryStem = "QVRECV.";
constexpr std::size_t kUniqueChars = 6;  // mkostemp's XXXXXX

// A name mkostemp made from the stem: six letters or digits after it.
bool TemporaryName(std::string_view name) {
  // "QVRECV.a1B2c3" passes, "QVRECV.TXT" fails on its length.
  if (!name.starts_with(kTemporaryStem) || name.size() != kTemporaryStem.size() + kUniqueChars) return false;
  return std::ranges::all_of(name.substr(kTemporaryStem.size()),
                             [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

ReceivedFile::~ReceivedFile() { Discard(); }

// Async-signal-safe: unlink only.
void ReceivedFile::RemoveOnWayOut(void* file) { unlink(static_cast<ReceivedFile*>(file)->tempPath_.c_str()); }

bool ReceivedFile::Create(const std::string& dir) {
  Discard();
  std::string path = dir + std::string(kTemporaryStem) + std::string(kUniqueChars, 'X');
  // mkostemp writes the final name over the X's, so it needs a writable, NUL-terminated buffer.
  std::vector<char> name(path.begin(), path.end());
  name.push_back('\0');
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  fd_ = fd;
  tempPath_.assign(name.data());
  // Registered only once tempPath_ is set, because the handler reads it.
  SetWayOut(WayOut::kReception, &RemoveOnWayOut, this);
  return true;
}

void ReceivedFile::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) FatalIoErrorFromErrno(IoOperation::kWrite, tempPath_);
    // write may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void ReceivedFile::Cut(std::uint64_t length) {
  if (ftruncate(fd_, static_cast<off_t>(length)) != 0) FatalIoErrorFromErrno(IoOperation::kWrite, tempPath_);
}

bool ReceivedFile::Keep(const std::string& dir, const std::string& name) {
  // The file gets the mode of every file the program makes, the umask's
  // (owner-only from start-up on), whatever the temporary's.
  const mode_t mask = umask(0);
  // The mask can be read only by setting it, so it is put back at once.
  umask(mask);
  if (fchmod(fd_, 0666 & ~mask) != 0) FatalIoErrorFromErrno(IoOperation::kWrite, tempPath_);
  // fd_ is already -1 when close runs, so no later Discard can close the number again.
  if (close(std::exchange(fd_, -1)) != 0) FatalIoErrorFromErrno(IoOperation::kClose, tempPath_);
  const std::string path = dir + name;
  if (std::rename(tempPath_.c_str(), path.c_str()) != 0) {
    Discard();
    return false;
  }
  // The handler is withdrawn before the path it reads is cleared.
  ClearWayOut(WayOut::kReception, this);
  tempPath_.clear();
  return true;
}

void ReceivedFile::Discard() {
  ClearWayOut(WayOut::kReception, this);
  if (fd_ >= 0) close(std::exchange(fd_, -1));
  if (!tempPath_.empty()) unlink(tempPath_.c_str());
  tempPath_.clear();
}

void RemoveLeftTemporaries(const std::string& dir) {
  DIR* listing = opendir(dir.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = readdir(listing)) {
    if (!TemporaryName(entry->d_name)) continue;
    const std::string path = dir + entry->d_name;
    // lstat does not follow links, so a symbolic link or directory with a matching name stays.
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(path.c_str());
  }
  closedir(listing);
}

}  // namespace rumo
