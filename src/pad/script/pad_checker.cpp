// The checker's passes over the lines: top-level tests, then the block a
// line starts, read to its end and judged by the block's rules.
#include "pad/script/pad_checker.h"

#include <algorithm>
#include <string>

#include "pad/script/pad_file_path.h"
#include "pad/script/pad_line_bytes.h"
#include "pad/script/pad_recipients.h"
#include "platform/utilities/comma_list.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

constexpr int kMaxMenuItem = 14;
constexpr int kMaxEntry = 9999;
constexpr int kMaxPage = 100;
constexpr int kMaxWord = 65535;
// The interpreter's stores: 21 items of a comma list, 41 recipients.
constexpr std::size_t kMaxListItems = CommaList::kEntries;
constexpr int kMaxIds = static_cast<int>(kPadRecipients);

// A decimal 16-bit value behind any leading blanks; -1 for anything else.
int NumberValue(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return -1;
  int value = 0;
  for (const char c : text.substr(first)) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
    if (value > kMaxWord) return -1;
  }
  return value;
}

bool NumberNotAbove(std::string_view text, int max) {
  const int value = NumberValue(text);
  return value >= 0 && value <= max;
}

// One item, or two, each a number not above its maximum.
bool OneOrTwoNumbers(std::string_view text, int max1, int max2) {
  CommaList list;
  const int n = SplitCommas(list, text);
  if (n < 1 || n > 2) return false;
  return NumberNotAbove(list.At(1).View(), max1) && (n == 1 || NumberNotAbove(list.At(2).View(), max2));
}

bool ServiceAndItem(std::string_view text) {
  CommaList list;
  return SplitCommas(list, text) == 2 && NumberNotAbove(list.At(2).View(), kMaxMenuItem);
}

// A line "*" + one of the other program's dialogue commands.
bool ForeignDialect(std::string_view line) {
  if (!line.starts_with('*')) return false;
  const String255 upper = UpperCase(line.substr(1));
  const std::string_view rest = upper.View();
  return rest == "SMAIL" || rest == "MES" || rest == "LIB";
}

// A comma list the interpreter holds whole.
bool ListFits(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) < kMaxListItems;
}

bool MatchesBlock(const PadCheckBlock& block, std::string_view line) {
  return block.match == PadMatch::kPrefix ? line.starts_with(block.name) : line == block.name;
}

class Checker {
 public:
  Checker(PadLineReader& lines, std::string_view dir, const PadCheckHooks& hooks)
      : lines_(lines), dir_(dir), hooks_(hooks) {}

  PadCheckResult Run() {
    bool readNext = true;
    // A block that ended on the file's last line leaves that line to be
    // checked as a command of its own.
    while (!readNext || !lines_.AtEnd()) {
      if (readNext) Read();
      readNext = true;
      TopLevelTests();
      for (const PadCheckBlock& block : kPadCheckBlocks) {
        // The line that ended the block read last is the one still to be checked.
        if (MatchesBlock(block, line_.View())) readNext = CheckBlock(block);
      }
    }
    return result_;
  }

 private:
  // The line's bytes are judged as the interpreter reads it, its commands
  // by the first kPadCheckLineCapacity bytes.
  void Read() {
    const String255 whole = lines_.ReadLine(String255::kCapacity);
    line_.Assign(whole.View().substr(0, kPadCheckLineCapacity));
    ++lineNumber_;
    if (hooks_.lineRead) hooks_.lineRead(lineNumber_, result_.counts);
    // A block holding such a line is no good block either.
    if (const std::string fault = PadLineFault(whole.View()); !fault.empty()) Error(fault, lineNumber_);
  }

  void Error(std::string_view message, std::uint32_t lineNumber) {
    result_.ok = false;
    blockError_ = true;
    if (hooks_.error) hooks_.error(message, lineNumber, result_.counts);
  }

  void BlockError(const PadCheckBlock& block, PadBlockLine element) {
    Error(std::string(block.name) + "-" + std::string(BlockLineName(element)), blockLine_);
  }

  void TopLevelTests() {
    const std::string_view line = line_.View();
    if (ForeignDialect(line)) Error("air craft PAD", lineNumber_);
    if (line.starts_with("#LOGOPEN=")) {
      if (logOpen_) {
        Error("#FILEOPEN", lineNumber_);
      } else if (line.size() == std::string_view("#LOGOPEN=").size()) {
        Error("#FILEOPEN-FileName", lineNumber_);
      }
      logOpen_ = true;
    }
    if (line.starts_with("#LOGCLOSE")) {
      if (!logOpen_) Error("#FILECLOSE", lineNumber_);
      logOpen_ = false;
    }
    if (line.starts_with("#EXEC=")) ++result_.counts[PadCount::kEtc];
  }

  // The element's value is split at commas: "#JUMP=" of the posting and
  // download blocks, "#MES=", "#OSL=", "#NO=".
  static bool IsCommaList(const PadCheckBlock& block, PadBlockLine element) {
    return (element == kJump && block.jump == JumpRule::kServiceAndItem) || element == kMes ||
           element == kOsl || element == kNo;
  }

  // Whether the line's value is good for the element, as this block asks.
  bool Good(const PadCheckBlock& block, PadBlockLine element, std::string_view value) {
    if (IsCommaList(block, element) && !ListFits(value)) return false;
    switch (element) {
      case kJump: return block.jump == JumpRule::kServiceAndItem ? ServiceAndItem(value) : !value.empty();
      case kMes:
      case kOsl: return OneOrTwoNumbers(value, kMaxMenuItem, kMaxMenuItem);
      case kNo:
        return block.no == NoRule::kEntryAndPage ? OneOrTwoNumbers(value, kMaxEntry, kMaxPage)
                                                 : !value.empty();
      case kFile:
        return !value.empty() &&
               (block.file == FileRule::kNotEmpty || hooks_.fileExists(PadFilePath(dir_, value)));
      case kId:
      case kTitle: return !value.empty();
      case kEnd: return true;
    }
    return false;
  }

  // Reads the block the current line starts; false when it ended on a
  // block command, which is then the current line.
  bool CheckBlock(const PadCheckBlock& block) {
    blockLine_ = lineNumber_;
    blockError_ = false;
    PadBlockLines seen;
    int ids = 0;
    int idLines = 0;
    bool endedOnCommand = false;
    while (!lines_.AtEnd()) {
      Read();
      const std::string_view line = line_.View();
      if (block.endsAtBlockStart && IsBlockStart(line)) {
        endedOnCommand = true;
        break;
      }
      for (const PadBlockLine element : block.Required()) {
        const std::string_view prefix = BlockLinePrefix(element);
        if (!line.starts_with(prefix)) continue;
        const std::string_view value = line.substr(prefix.size());
        if (element == kId && ++idLines == kMaxIds + 1) BlockError(block, kId);
        if (Good(block, element, value)) {
          seen = seen.With(element);
          if (element == kId) ++ids;
        } else if (element == kId) {
          BlockError(block, kId);  // an empty "#ID=" still counts as seen
          seen = seen.With(element);
        }
      }
      if ((block.endsAtEnd && line.starts_with("#END")) || (block.endsAtFile && line.starts_with("#FILE=")))
        break;
    }
    for (const PadBlockLine element : block.Required()) {
      if (!seen.Has(element)) BlockError(block, element);
    }
    if (!blockError_) result_.counts[block.count] += block.countsIds ? ids : 1;
    return !endedOnCommand;
  }

  PadLineReader& lines_;
  std::string_view dir_;
  const PadCheckHooks& hooks_;
  PadCheckResult result_;
  String255 line_;
  std::uint32_t lineNumber_ = 0;
  std::uint32_t blockLine_ = 0;
  bool logOpen_ = false;
  bool blockError_ = false;
};

}  // namespace

PadCheckResult CheckPadLines(PadLineReader& lines, std::string_view dir, const PadCheckHooks& hooks) {
  return Checker(lines, dir, hooks).Run();
}

}  // namespace rumo
