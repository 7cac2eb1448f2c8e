// The journal over POSIX calls: read once when the run starts, replaced
// whole (ReplaceFile) at each change, unlinked when the file is done.
#include "pad/script/pad_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/rts_hold.h"
#include "platform/utilities/fatal_error.h"
#include "platform/utilities/replace_file.h"
#include "platform/utilities/unique_fd.h"

namespace rumo {
namespace {

// Room for one byte more than a record, so that a longer file shows.
struct JournalBytes {
  std::array<std::uint8_t, PadJournalRecord::kSize + 1> bytes{};
  std::size_t length = 0;
};

// The journal's first bytes; nothing when there is none.
std::optional<JournalBytes> ReadJournalBytes(const std::string& path) {
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.Valid()) {
    if (errno == ENOENT) return std::nullopt;
    FatalIoErrorFromErrno(IoOperation::kOpen, path);
  }
  JournalBytes read;
  while (read.length < read.bytes.size()) {
    const ssize_t n = ::read(fd.Get(), read.bytes.data() + read.length, read.bytes.size() - read.length);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FatalIoErrorFromErrno(IoOperation::kRead, path);
    if (n == 0) break;
    read.length += static_cast<std::size_t>(n);
  }
  return read;
}

}  // namespace

std::string PadJournalPath(std::string_view padPath) {
  const std::size_t slash = padPath.rfind('/');
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = padPath.find('.', nameStart);
  return std::string(padPath.substr(0, dot == std::string_view::npos ? padPath.size() : dot)) + ".JNL";
}

std::optional<PadJournalRecord> DecodePadJournal(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != PadJournalRecord::kSize) return std::nullopt;
  const auto record = Deserialize<PadJournalRecord>(bytes.first<PadJournalRecord::kSize>());
  if (record.mark != PadJournalRecord::kMark) return std::nullopt;
  return record;
}

PadJournal::PadJournal(Line& line, std::string_view padPath, const PadFileIdentity& identity)
    : line_(line), fileName_(padPath.substr(padPath.rfind('/') + 1)), path_(PadJournalPath(padPath)) {
  record_.fileSize = identity.size;
  record_.fileHash = identity.hash;
  const std::optional<JournalBytes> read = ReadJournalBytes(path_);
  if (!read) return;
  const std::optional<PadJournalRecord> stored = DecodePadJournal(std::span(read->bytes).first(read->length));
  if (stored && stored->fileSize == identity.size && stored->fileHash == identity.hash) record_ = *stored;
}

void PadJournal::Taken(std::uint32_t lines) {
  if (record_.linesTaken == lines && record_.unsureLine == 0) return;
  record_.linesTaken = lines;
  record_.unsureLine = 0;
  Write();
}

void PadJournal::Storing(std::uint32_t block, std::uint32_t lines) {
  record_.linesTaken = lines;
  record_.unsureLine = block;
  Write();
}

void PadJournal::Write() {
  const RtsHold held(line_);
  ReplaceFile(path_, Serialize(record_));
}

void RemovePadJournal(Line& line, std::string_view padPath) {
  const std::string path = PadJournalPath(padPath);
  const RtsHold held(line);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) FatalIoErrorFromErrno(IoOperation::kErase, path);
}

}  // namespace rumo
