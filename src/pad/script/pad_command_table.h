// The PAD language's commands as one table, in the order a line is tested
// against them: each command's name, how a line matches it, what follows
// its name and, for a block command, the lines its block reads.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace rumo {

// The lines a block command reads after its own line, by their prefixes.
enum class PadBlockLine : std::uint8_t { kJump, kMes, kOsl, kNo, kId, kTitle, kFile, kEnd };

// "#JUMP=" ... "#END": the prefix a block line begins with.
[[nodiscard]] std::string_view BlockLinePrefix(PadBlockLine line);
// "JUMP" ... "END": the element's name in the checker's messages.
[[nodiscard]] std::string_view BlockLineName(PadBlockLine line);

// A set of block lines.
class PadBlockLines {
 public:
  constexpr PadBlockLines() = default;
  constexpr PadBlockLines(std::initializer_list<PadBlockLine> lines) {
    for (const PadBlockLine l : lines) *this = With(l);
  }
  [[nodiscard]] constexpr bool Has(PadBlockLine l) const { return (bits_ & Bit(l)) != 0; }
  [[nodiscard]] constexpr bool Empty() const { return bits_ == 0; }
  [[nodiscard]] constexpr PadBlockLines With(PadBlockLine l) const {
    PadBlockLines set = *this;
    set.bits_ = static_cast<std::uint8_t>(bits_ | Bit(l));
    return set;
  }

 private:
  static constexpr std::uint8_t Bit(PadBlockLine l) {
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(l));
  }
  std::uint8_t bits_ = 0;
};

// A prefix command matches every line that begins with its name, a line
// command only the line that is exactly its name.
enum class PadMatch : std::uint8_t { kPrefix, kWholeLine };

// What the text behind a prefix command's name is.
enum class PadArgument : std::uint8_t {
  kNone,          // nothing is read behind the name
  kPath,          // a file path; an empty directory means the LOG directory
  kText,          // a line for the PAD log, taken as it stands
  kShellCommand,  // a command line for the command interpreter
  kServiceCode,   // a service code of RUMO.SEV
};

// How the body lines of a block end, after its header.
enum class PadBody : std::uint8_t {
  kNone,
  kEndOrDots,         // a line beginning with "#END", or exactly ".."
  kExactlyEndOrDots,  // a line that is exactly "#END" or ".."
};

enum class PadCommandId : std::uint8_t {
  kLogOpen,
  kLogClose,
  kAppend,
  kFastText,
  kLogout,
  kExec,
  kPost,
  kDownMes,
  kCircle,
  kClub,
  kTmail,
  kBmail,
  kTravel,
  kProfSet,
  kProf,
  kDownload,
};

struct PadCommand {
  PadCommandId id;
  std::string_view name;
  PadMatch match;
  PadArgument argument;
  // Block commands: the header lines the block takes, and the line that
  // ends the header (or the block, when there is no body). A command
  // without header lines and without a body reads no block.
  PadBlockLines header;
  PadBlockLine headerEnd;
  PadBody body;
  // The header ends at a line that is exactly "#END", or at the end of the
  // file (only "#PROF"); otherwise its end line is a prefix test.
  bool exactEndOrFileEnd;

  [[nodiscard]] constexpr bool IsBlock() const { return !header.Empty() || body != PadBody::kNone; }
};

using enum PadBlockLine;

inline constexpr std::array<PadCommand, 16> kPadCommands = {{
    {PadCommandId::kLogOpen,
     "#LOGOPEN=",
     PadMatch::kPrefix,
     PadArgument::kPath,
     {},
     kEnd,
     PadBody::kNone,
     false},
    {PadCommandId::kLogClose,
     "#LOGCLOSE",
     PadMatch::kPrefix,
     PadArgument::kNone,
     {},
     kEnd,
     PadBody::kNone,
     false},
    {PadCommandId::kAppend,
     "#APPEND",
     PadMatch::kPrefix,
     PadArgument::kText,
     {},
     kEnd,
     PadBody::kNone,
     false},
    {PadCommandId::kFastText,
     "#FASTTEXT",
     PadMatch::kPrefix,
     PadArgument::kNone,
     {},
     kEnd,
     PadBody::kNone,
     false},
    {PadCommandId::kLogout,
     "#LOGOUT",
     PadMatch::kPrefix,
     PadArgument::kNone,
     {},
     kEnd,
     PadBody::kNone,
     false},
    {PadCommandId::kExec,
     "#EXEC=",
     PadMatch::kPrefix,
     PadArgument::kShellCommand,
     {},
     kEnd,
     PadBody::kNone,
     false},
    {PadCommandId::kPost,
     "#POST",
     PadMatch::kWholeLine,
     PadArgument::kNone,
     {kJump, kMes, kTitle},
     kTitle,
     PadBody::kEndOrDots,
     false},
    {PadCommandId::kDownMes,
     "#DOWNMES",
     PadMatch::kWholeLine,
     PadArgument::kNone,
     {kJump, kMes, kFile, kNo},
     kNo,
     PadBody::kNone,
     false},
    {PadCommandId::kCircle,
     "#CIRCLE",
     PadMatch::kWholeLine,
     PadArgument::kNone,
     {kJump, kTitle},
     kTitle,
     PadBody::kEndOrDots,
     false},
    {PadCommandId::kClub,
     "#CLUB",
     PadMatch::kWholeLine,
     PadArgument::kNone,
     {kJump, kTitle},
     kTitle,
     PadBody::kEndOrDots,
     false},
    {PadCommandId::kTmail,
     "#TMAIL",
     PadMatch::kWholeLine,
     PadArgument::kNone,
     {kId, kTitle},
     kTitle,
     PadBody::kEndOrDots,
     false},
    {PadCommandId::kBmail,
     "#BMAIL",
     PadMatch::kWholeLine,
     PadArgument::kNone,
     {kId, kTitle, kFile},
     kFile,
     PadBody::kNone,
     false},
    {PadCommandId::kTravel,
     "#TRAVEL=",
     PadMatch::kPrefix,
     PadArgument::kServiceCode,
     {},
     kEnd,
     PadBody::kNone,
     false},
    {PadCommandId::kProfSet,
     "#PROFSET",
     PadMatch::kWholeLine,
     PadArgument::kNone,
     {},
     kEnd,
     PadBody::kExactlyEndOrDots,
     false},
    {PadCommandId::kProf,
     "#PROF",
     PadMatch::kWholeLine,
     PadArgument::kNone,
     {kId, kEnd},
     kEnd,
     PadBody::kNone,
     true},
    {PadCommandId::kDownload,
     "#DOWNLOAD",
     PadMatch::kWholeLine,
     PadArgument::kNone,
     {kJump, kOsl, kNo},
     kNo,
     PadBody::kNone,
     false},
}};

// The line matches the command as the command's match rule says.
[[nodiscard]] bool MatchesCommand(const PadCommand& command, std::string_view line);

// The first command of the table the line matches; null for none.
[[nodiscard]] const PadCommand* FindPadCommand(std::string_view line);

// The table's entry for id.
[[nodiscard]] const PadCommand& PadCommandOf(PadCommandId id);

}  // namespace rumo
