// The three disposal methods over POSIX calls: rename to a name checked
// free, unlink, and an append that is complete and on disk before PAD goes.
#include "pad/script/dispose_pad.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>

#include "pad/script/pad_file.h"
#include "platform/screen/screen.h"
#include "platform/utilities/file_tests.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/unique_fd.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

constexpr int kLastNumber = 999;
constexpr std::string_view kNumberedPrefix = "PAD.";

// The number of a "PAD." extension: one to three digits, else 0.
int ExtensionNumber(std::string_view extension) {
  if (extension.empty() || extension.size() > 3) return 0;
  int value = 0;
  for (const char c : extension) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// PAD's bytes at the end of PAD.OLD, a line end added where the last line
// has none (an empty PAD adds one empty line).
bool AppendBytes(PadFile& pad, int out) {
  std::array<std::uint8_t, 4096> buffer{};
  std::uint8_t last = 0;
  bool any = false;
  for (std::size_t n = pad.Read(buffer); n > 0; n = pad.Read(buffer)) {
    if (!WriteAll(out, std::span(buffer).first(n))) return false;
    last = buffer[n - 1];
    any = true;
  }
  static constexpr std::array<std::uint8_t, 2> kCrLf = {'\r', '\n'};
  if ((!any || last != '\n') && !WriteAll(out, kCrLf)) return false;
  // A file system that cannot sync has written what it will.
  return ::fsync(out) == 0 || errno == EINVAL;
}

PadDisposalEnd AppendToOld(const std::string& pad, const std::string& old) {
  std::optional<PadFile> in = PadFile::Open(pad);
  if (!in) return PadDisposalEnd::kNothing;
  const UniqueFd out(::open(old.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
  struct stat st {};
  if (!out.Valid() || ::fstat(out.Get(), &st) != 0) return PadDisposalEnd::kAppendFailed;
  if (!AppendBytes(*in, out.Get())) {
    (void)::ftruncate(out.Get(), st.st_size);
    return PadDisposalEnd::kAppendFailed;
  }
  return ::unlink(pad.c_str()) == 0 ? PadDisposalEnd::kAppended : PadDisposalEnd::kDeleteFailed;
}

PadDisposalEnd Renumber(const std::string& pad, std::string_view dir) {
  const int next = NextPadNumber(dir);
  if (next < 0) return PadDisposalEnd::kRenameFailed;
  if (next > kLastNumber) return PadDisposalEnd::kNumbersUsedUp;
  const std::string target = std::string(dir) + NumberedPadName(next);
  // rename() would replace a file that came meanwhile; the home is the
  // program's alone, so a look just before is enough.
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0 || errno != ENOENT) return PadDisposalEnd::kRenameFailed;
  return ::rename(pad.c_str(), target.c_str()) == 0 ? PadDisposalEnd::kRenumbered
                                                    : PadDisposalEnd::kRenameFailed;
}

}  // namespace

int NextPadNumber(std::string_view dir) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(std::string(dir).c_str()), ::closedir);
  if (!listing) return -1;
  int largest = 0;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name.starts_with(kNumberedPrefix)) {
      largest = std::max(largest, ExtensionNumber(name.substr(kNumberedPrefix.size())));
    }
  }
  return largest + 1;
}

std::string NumberedPadName(int n) {
  std::array<char, 8> digits{};
  std::snprintf(digits.data(), digits.size(), "%03d", n);
  return std::string(kNumberedPrefix) + digits.data();
}

PadDisposalEnd DisposePad(std::uint8_t method, std::string_view dir) {
  const std::string pad = std::string(dir) + "PAD";
  if (!FileExists(pad)) return PadDisposalEnd::kNothing;
  switch (static_cast<PadDisposalMethod>(method)) {
    case PadDisposalMethod::kRenumber: return Renumber(pad, dir);
    case PadDisposalMethod::kDelete:
      return ::unlink(pad.c_str()) == 0 ? PadDisposalEnd::kDeleted : PadDisposalEnd::kDeleteFailed;
    case PadDisposalMethod::kAppendToOld: return AppendToOld(pad, std::string(dir) + "PAD.OLD");
  }
  return PadDisposalEnd::kNothing;
}

void ShowPadDisposalFailure(Machine& machine, PadDisposalEnd end) {
  std::string_view text;
  switch (end) {
    case PadDisposalEnd::kNumbersUsedUp: text = " PAD.999 まで使われています  PAD はそのままです "; break;
    case PadDisposalEnd::kRenameFailed: text = " PAD の名前を変更できません "; break;
    case PadDisposalEnd::kDeleteFailed: text = " PAD を削除できません "; break;
    case PadDisposalEnd::kAppendFailed: text = " PAD.OLD に追加できません  PAD はそのままです "; break;
    case PadDisposalEnd::kNothing:
    case PadDisposalEnd::kRenumbered:
    case PadDisposalEnd::kDeleted:
    case PadDisposalEnd::kAppended: return;
  }
  MessageBox(machine, Sjis(text), kRed);
}

}  // namespace rumo
