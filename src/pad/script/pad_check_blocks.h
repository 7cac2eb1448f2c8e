// The blocks the PAD checker knows and what it asks of each: how a block
// is recognised and ends, the lines it requires, the rules for their
// values and the count a good block adds to.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "pad/script/pad_command_table.h"

namespace rumo {

// The six counts of good blocks, in the order the window shows them.
enum class PadCount : std::uint8_t { kTmail, kBmail, kPost, kEtc, kUpload, kDownload };
inline constexpr std::size_t kPadCounts = 6;

// "#JUMP=": a service and a menu item not above 14, or any text.
enum class JumpRule : std::uint8_t { kServiceAndItem, kNotEmpty };
// "#NO=": an entry not above 9999 and a page not above 100, or any text.
enum class NoRule : std::uint8_t { kEntryAndPage, kNotEmpty };
// "#FILE=": a file that exists, or any text.
enum class FileRule : std::uint8_t { kExists, kNotEmpty };

struct PadCheckBlock {
  std::string_view name;
  PadMatch match;
  bool endsAtEnd;         // a line beginning with "#END" ends it (and is its END)
  bool endsAtBlockStart;  // a block command ends it and is checked as a line of its own
  bool endsAtFile;        // the line beginning with "#FILE=" ends it
  std::array<PadBlockLine, 4> required;
  std::uint8_t requiredCount;
  PadCount count;
  JumpRule jump;
  NoRule no;
  FileRule file;
  bool countsIds;  // a good block adds one per "#ID=" line instead of one

  [[nodiscard]] constexpr std::span<const PadBlockLine> Required() const {
    return {required.data(), requiredCount};
  }
  [[nodiscard]] constexpr bool Requires(PadBlockLine line) const {
    for (const PadBlockLine l : Required()) {
      if (l == line) return true;
    }
    return false;
  }
};

using enum PadBlockLine;

// Tested in this order; the required lines are reported in the order given.
inline constexpr std::array<PadCheckBlock, 10> kPadCheckBlocks = {{
    {"#TMAIL",
     PadMatch::kPrefix,
     true,
     true,
     false,
     {kId, kTitle, kEnd},
     3,
     PadCount::kTmail,
     JumpRule::kNotEmpty,
     NoRule::kNotEmpty,
     FileRule::kNotEmpty,
     false},
    {"#BMAIL",
     PadMatch::kPrefix,
     false,
     false,
     true,
     {kId, kTitle, kFile},
     3,
     PadCount::kBmail,
     JumpRule::kNotEmpty,
     NoRule::kNotEmpty,
     FileRule::kExists,
     false},
    {"#POST",
     PadMatch::kPrefix,
     true,
     true,
     false,
     {kTitle, kJump, kMes, kEnd},
     4,
     PadCount::kPost,
     JumpRule::kServiceAndItem,
     NoRule::kNotEmpty,
     FileRule::kNotEmpty,
     false},
    {"#DOWNMES",
     PadMatch::kPrefix,
     true,
     true,
     false,
     {kJump, kMes, kNo, kFile},
     4,
     PadCount::kEtc,
     JumpRule::kServiceAndItem,
     NoRule::kNotEmpty,
     FileRule::kNotEmpty,
     false},
    {"#CIRCLE",
     PadMatch::kPrefix,
     true,
     true,
     false,
     {kTitle, kJump, kEnd},
     3,
     PadCount::kPost,
     JumpRule::kNotEmpty,
     NoRule::kNotEmpty,
     FileRule::kNotEmpty,
     false},
    {"#CLUB",
     PadMatch::kPrefix,
     true,
     true,
     false,
     {kTitle, kJump, kEnd},
     3,
     PadCount::kPost,
     JumpRule::kNotEmpty,
     NoRule::kNotEmpty,
     FileRule::kNotEmpty,
     false},
    {"#DOWNLOAD",
     PadMatch::kPrefix,
     false,
     true,
     false,
     {kJump, kOsl, kNo},
     3,
     PadCount::kDownload,
     JumpRule::kServiceAndItem,
     NoRule::kEntryAndPage,
     FileRule::kNotEmpty,
     false},
    {"#UPLOAD",
     PadMatch::kPrefix,
     false,
     true,
     false,
     {kJump, kOsl, kFile},
     3,
     PadCount::kUpload,
     JumpRule::kServiceAndItem,
     NoRule::kNotEmpty,
     FileRule::kExists,
     false},
    {"#PROF",
     PadMatch::kWholeLine,
     true,
     true,
     false,
     {kId, kEnd},
     2,
     PadCount::kEtc,
     JumpRule::kNotEmpty,
     NoRule::kNotEmpty,
     FileRule::kNotEmpty,
     true},
    {"#PROFSET",
     PadMatch::kWholeLine,
     true,
     true,
     false,
     {kEnd},
     1,
     PadCount::kEtc,
     JumpRule::kNotEmpty,
     NoRule::kNotEmpty,
     FileRule::kNotEmpty,
     false},
}};

// The line begins with one of the commands that end a block: the mail,
// posting, download, upload and profile commands and the two log commands
// ("#PROF" matching "#PROFSET" too); "#CLUB" and "#EXEC=" are not among them.
[[nodiscard]] bool IsBlockStart(std::string_view line);

}  // namespace rumo
