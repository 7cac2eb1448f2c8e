// The journal of a PAD file that a run left undone: how many of its lines
// the host has taken, so that the next PAD step goes on after them instead
// of sending them again. It belongs to the file's bytes: an edited file
// starts afresh.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "config/record_codec.h"
#include "pad/script/pad_file.h"
#include "platform/line/line.h"

namespace rumo {

// The journal file: one record, written whole.
struct PadJournalRecord {
  static constexpr std::size_t kSize = 28;
  static constexpr std::array<std::uint8_t, 4> kMark = {'P', 'A', 'D', 'J'};

  std::array<std::uint8_t, 4> mark = kMark;
  std::uint64_t fileSize = 0;  // the identity of the PAD file it belongs to
  std::uint64_t fileHash = 0;
  std::uint32_t linesTaken = 0;  // lines 1..linesTaken are done with: the run goes on after them
  std::uint32_t unsureLine = 0;  // a block whose store command got no answer; 0 for none
};

template <typename Codec, typename Record>
requires std::same_as<std::remove_const_t<Record>, PadJournalRecord>
constexpr void MapFields(Codec& c, Record& r) {
  c.Field(0, r.mark);
  c.Field(4, r.fileSize);
  c.Field(12, r.fileHash);
  c.Field(20, r.linesTaken);
  c.Field(24, r.unsureLine);
}
static_assert(CheckedRecordSize<PadJournalRecord>() == PadJournalRecord::kSize);

// Beside the PAD file: its name without the extension, and ".JNL" ("PAD" has
// "PAD.JNL", "START.PAD" has "START.JNL").
[[nodiscard]] std::string PadJournalPath(std::string_view padPath);

// The record the bytes hold: nothing unless they are exactly one record
// with its mark.
[[nodiscard]] std::optional<PadJournalRecord> DecodePadJournal(std::span<const std::uint8_t> bytes);

// The journal of the PAD file being run. Every change is on disk before the
// run goes on (written whole, RTS off meanwhile), so that a lost line, a
// kill or a failed write leaves what the host had taken.
class PadJournal {
 public:
  // The journal of the file at padPath with these bytes: the one on disk when
  // it belongs to them, otherwise one with nothing taken (a journal of
  // other bytes, or damaged, is not followed and is replaced at the first
  // write).
  PadJournal(Line& line, std::string_view padPath, const PadFileIdentity& identity);

  // The PAD file's name, without its directory.
  [[nodiscard]] const std::string& FileName() const { return fileName_; }
  [[nodiscard]] std::uint32_t LinesTaken() const { return record_.linesTaken; }
  [[nodiscard]] std::uint32_t UnsureLine() const { return record_.unsureLine; }

  // The host has taken lines 1..lines: the next run goes on after them.
  void Taken(std::uint32_t lines);
  // The store command of the block that begins at line `block` and ends at
  // line `lines` goes out now: from here on the block counts as taken, sent
  // once at most, until its answer (Taken) says it is stored.
  void Storing(std::uint32_t block, std::uint32_t lines);

 private:
  void Write();

  Line& line_;
  std::string fileName_;
  std::string path_;
  PadJournalRecord record_;
};

// The journal beside padPath goes, if there is one (RTS off meanwhile).
void RemovePadJournal(Line& line, std::string_view padPath);

}  // namespace rumo
