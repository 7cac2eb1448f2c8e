// Converting a log for the pager in bounded memory: blocks are cut after
// their last LF (a byte no Shift-JIS character holds), or, in a line longer
// than a block, before a lead byte whose second byte has not come.
#include "startup/pager_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/utilities/sjis_chars.h"
#include "platform/utilities/unique_fd.h"
#include "widgets/char_bounds.h"

namespace rumo {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{64} * 1024;

// The bytes of a block that convert now; the rest waits for more.
std::size_t CutPoint(std::string_view block, bool atEnd) {
  if (atEnd) return block.size();
  const std::size_t lf = block.rfind('\n');
  if (lf != std::string_view::npos) return lf + 1;
  if (block.size() < kBlockBytes || block.empty()) return 0;
  const std::size_t last = CharStart(block, block.size() - 1);
  const bool openLead = last == block.size() - 1 && IsSjisLead(static_cast<std::uint8_t>(block[last]));
  return openLead ? last : block.size();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Reads into the back of block; false on a read error.
bool ReadMore(int fd, std::string& block, bool& atEnd) {
  const std::size_t had = block.size();
  block.resize(had + kBlockBytes);
  for (;;) {
    const ssize_t n = ::read(fd, block.data() + had, kBlockBytes);
    if (n < 0 && errno == EINTR) continue;
    block.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    atEnd = n <= 0;
    return n >= 0;
  }
}

bool Convert(int in, int out, TerminalCharset charset) {
  std::string block;  // never more than two blocks
  bool atEnd = false;
  while (!atEnd) {
    if (!ReadMore(in, block, atEnd)) return false;
    const std::size_t cut = CutPoint(block, atEnd);
    if (!WriteAll(out, PagerText(std::string_view(block).substr(0, cut), charset))) return false;
    block.erase(0, cut);
  }
  return true;
}

}  // namespace

std::string PagerText(std::string_view sjis, TerminalCharset charset) {
  std::string lines;
  lines.reserve(sjis.size());
  for (std::size_t i = 0; i < sjis.size(); ++i) {
    if (sjis[i] == '\r' && i + 1 < sjis.size() && sjis[i + 1] == '\n') continue;
    lines += sjis[i];
  }
  return TerminalText(lines, charset);
}

std::optional<PrivateTempFile> MakePagerCopy(const std::string& logPath, TerminalCharset charset) {
  const UniqueFd in(::open(logPath.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.Valid()) return std::nullopt;
  UniqueFd out;
  std::optional<PrivateTempFile> copy = PrivateTempFile::Create("rumo-log-", out);
  if (!copy || !Convert(in.Get(), out.Get(), charset)) return std::nullopt;
  return copy;
}

}  // namespace rumo
