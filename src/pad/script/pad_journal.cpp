// The journal over POSIX calls: read once when the run starts, replaced
// whole (ReplaceFile) at each change, unlinked when the file is done.
#include "pad/script/pad_journal.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/rts_hold.h"
#include "platform/utilities/fatal_error.h"
#include "platform/utilities/read_small_file.h"
#include "platform/utilities/replace_file.h"

namespace rumo {

std::string PadJournalPath(std::string_view padPath) {
  const std::size_t slash = padPath.rfind('/');
  // The search for the dot starts behind the last slash, so a dot in a directory name cuts
  // nothing. It finds the first dot of the name: "UP/A.B.PAD" gives "UP/A.JNL".
  const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = padPath.find('.', nameStart);
  return std::string(padPath.substr(0, dot == std::string_view::npos ? padPath.size() : dot)) + ".JNL";
}

std::optional<PadJournalRecord> DecodePadJournal(std::span<const std::uint8_t> bytes) {
  // The exact size comes first, because first<kSize>() needs at least that many bytes to be there.
  if (bytes.size() != PadJournalRecord::kSize) return std::nullopt;
  const auto record = Deserialize<PadJournalRecord>(bytes.first<PadJournalRecord::kSize>());
  if (record.mark != PadJournalRecord::kMark) return std::nullopt;
  return record;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name is kept whole.
PadJournal::PadJournal(Line& line, std::string_view padPath, const PadFileIdentity& identity)
    : line_(line), fileName_(padPath.substr(padPath.rfind('/') + 1)), path_(PadJournalPath(padPath)) {
  // Set before the file is read, so that each way out without a matching journal leaves a record
  // of these bytes with nothing taken.
  record_.fileSize = identity.size;
  record_.fileHash = identity.hash;
  // One byte more than a record may come, so that a longer file shows.
  const std::optional<std::vector<std::uint8_t>> read = ReadSmallFile(path_, PadJournalRecord::kSize + 1);
  if (!read) return;
  const std::optional<PadJournalRecord> stored = DecodePadJournal(*read);
  if (stored && stored->fileSize == identity.size && stored->fileHash == identity.hash) record_ = *stored;
}

void PadJournal::Taken(std::uint32_t lines) {
  // The count alone does not decide: after Storing(5, 9), Taken(9) must still write to clear the
  // unsure block 5, while a second Taken(9) changes nothing and skips the write.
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
  // Held to the end of the scope, so it covers the whole replacement.
  const RtsHold held(line_);
  ReplaceFile(path_, Serialize(record_));
}

void RemovePadJournal(Line& line, std::string_view padPath) {
  const std::string path = PadJournalPath(padPath);
  const RtsHold held(line);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) FatalIoErrorFromErrno(IoOperation::kErase, path);
}

}  // namespace rumo
