// The folder lock holds its owner's id in the lock file itself; a device's
// holder is looked up in the kernel's lock table.
#include "platform/line/exclusive_use.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace rumo {
namespace {

constexpr std::size_t kPidTextBytes = 24;

// The decimal number at the start of text (blanks first allowed); 0 for none.
pid_t LeadingNumber(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  pid_t value = 0;
  const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  return error == std::errc{} && value > 0 ? value : 0;
}

pid_t PidInFile(int fd) {
  std::array<char, kPidTextBytes> text{};
  const ssize_t n = pread(fd, text.data(), text.size(), 0);
  return n > 0 ? LeadingNumber(std::string_view(text.data(), static_cast<std::size_t>(n))) : 0;
}

void WriteOwnPid(int fd) {
  std::array<char, kPidTextBytes> text{};
  const int n = std::snprintf(text.data(), text.size(), "%ld\n", static_cast<long>(getpid()));
  if (ftruncate(fd, 0) != 0 || n <= 0) return;
  // The id only helps the message of a second start: a failure here costs nothing else.
  [[maybe_unused]] const ssize_t written = pwrite(fd, text.data(), static_cast<std::size_t>(n), 0);
}

}  // namespace

UniqueFd LockFolder(const std::string& lockPath, std::string_view what, std::string& problem) {
  UniqueFd fd(open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
  if (!fd.Valid()) {
    problem = "cannot use the lock file " + lockPath + ": " + std::strerror(errno);
    return {};
  }
  if (flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
    problem = errno == EWOULDBLOCK ? InUseProblem(what, PidInFile(fd.Get()))
                                   : "cannot lock " + lockPath + ": " + std::strerror(errno);
    return {};
  }
  WriteOwnPid(fd.Get());
  return fd;
}

bool LockDevice(int fd) { return flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

pid_t FlockHolder(const std::string& path) {
  struct stat file {};
  if (stat(path.c_str(), &file) != 0) return 0;
  // Lines read "1: FLOCK  ADVISORY  WRITE 1234 08:02:131 0 EOF": the device
  // of the file system in hex, then the inode.
  std::array<char, 64> id{};
  std::snprintf(id.data(), id.size(), "%02x:%02x:%llu", major(file.st_dev), minor(file.st_dev),
                static_cast<unsigned long long>(file.st_ino));
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, pid, inode;
    fields >> number >> kind >> mode >> access >> pid >> inode;  // a waiter's kind reads "->"
    if (kind == "FLOCK" && inode == id.data()) return LeadingNumber(pid);
  }
  return 0;
}

std::string InUseProblem(std::string_view what, pid_t holder) {
  std::string text(what);
  if (holder > 0) return text + " is in use by process " + std::to_string(holder);
  return text + " is in use by another process";
}

}  // namespace rumo
