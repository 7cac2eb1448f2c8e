// The structure file's readers, one pass over the lines per table, each
// with the state of its own rules.
#include "patrol/structure/structure_file_reader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "patrol/structure/menu_line.h"
#include "patrol/structure/structure_file_texts.h"
#include "platform/utilities/comma_list.h"
#include "platform/utilities/sjis_chars.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

bool Bracketed(std::string_view line) { return !line.empty() && line.front() == '['; }

// The bytes between prefix and the line's last byte.
std::string_view Inner(std::string_view line, std::string_view prefix) {
  return line.size() > prefix.size() + 1 ? line.substr(prefix.size(), line.size() - prefix.size() - 1)
                                         : std::string_view();
}

// Table positions run 1..14; a number that does not fit is no position.
constexpr int kNoPosition = -1;
constexpr int kNumberCap = 1000;

// The decimal value of text made only of digits, capped; kNoPosition for
// an empty text or any other byte.
int DecimalValue(std::string_view text) {
  if (text.empty()) return kNoPosition;
  int value = 0;
  for (const char c : text) {
    if (!IsDigit(static_cast<std::uint8_t>(c))) return kNoPosition;
    value = std::min(value * 10 + (c - '0'), kNumberCap);
  }
  return value;
}

constexpr bool InTable(int n) { return n >= 1 && n <= kStructureEntries; }

void PutName(StructureNames& names, int n, std::string_view text) {
  if (InTable(n)) names[static_cast<std::size_t>(n - 1)] = WholeCharacters(text, StructureName::kCapacity);
}

// A menu line's two items into entries m and m + 1, the second even when
// the line carries none (it then empties that entry).
void PutItems(StructureNames& names, std::string_view line) {
  const int m = MenuItemNumber(line);
  if (m == 0) return;
  const MenuLineItems items = SplitMenuLine(line, m);
  PutName(names, m, items.itemName.View());
  PutName(names, m + 1, items.nextItemName.View());
}

StructureLevel& LevelOf(ServiceStructure& s, int kind, int level) {
  return s.lists[static_cast<std::size_t>(kind)].levels[static_cast<std::size_t>(level - 1)];
}

// The kind whose list header the line begins with (or, when exact, is).
std::optional<int> ListKind(std::string_view line, bool exact) {
  const auto& headers = StructureFileText().listHeaders;
  for (std::size_t k = 0; k < headers.size(); ++k) {
    if (exact ? line == headers[k] : StartsWith(line, headers[k])) return static_cast<int>(k);
  }
  return std::nullopt;
}

// The kind of the last level-header prefix the line begins with.
std::optional<int> LevelPrefixKind(std::string_view line) {
  const auto& prefixes = StructureFileText().levelPrefixes;
  std::optional<int> kind;
  for (std::size_t k = 0; k < prefixes.size(); ++k) {
    if (StartsWith(line, prefixes[k])) kind = static_cast<int>(k);
  }
  return kind;
}

template <typename F>
void OnFirstLineWith(std::string_view bytes, std::string_view prefix, F&& f) {
  bool done = false;
  ForEachStructureLine(bytes, [&](std::string_view line) {
    if (done || !StartsWith(line, prefix)) return;
    done = true;
    f(line);
  });
}

void ReadTitle(std::string_view bytes, ServiceStructure& s) {
  const std::string& prefix = StructureFileText().namePrefix;
  OnFirstLineWith(bytes, prefix, [&](std::string_view line) {
    s.title = WholeCharacters(Inner(line, prefix), ServiceTitle::kCapacity);
  });
}

// Walks the line from its ninth byte: the prefix's own bytes there are no
// digit, "X" or ",". A field's digits make one decimal number.
void ReadMenuNumbers(std::string_view bytes, ServiceStructure& s) {
  OnFirstLineWith(bytes, StructureFileText().servicePrefix, [&](std::string_view line) {
    std::array<int, kSubServices> fields{};
    std::size_t f = 0;
    for (const char c : line.substr(8)) {
      if (c == ',') {
        ++f;
      } else if (f < fields.size() && c == 'X') {
        fields[f] = kMfMenuNumber;
      } else if (f < fields.size() && IsDigit(static_cast<std::uint8_t>(c))) {
        fields[f] = std::min(fields[f] * 10 + (c - '0'), 255);
      }
    }
    std::ranges::transform(fields, s.menuNumbers.begin(), [](int v) { return static_cast<std::uint8_t>(v); });
  });
}

void ReadTopNames(std::string_view bytes, ServiceStructure& s) {
  std::optional<int> kind;
  ForEachStructureLine(bytes, [&](std::string_view line) {
    if (Bracketed(line)) {
      kind = ListKind(line, false);
    } else if (kind) {
      PutItems(s.lists[static_cast<std::size_t>(*kind)].topNames, line);
    }
  });
}

// All the digits of the header make its level, wherever they stand.
void ReadLevelFlags(std::string_view bytes, ServiceStructure& s) {
  ForEachStructureLine(bytes, [&](std::string_view line) {
    if (!Bracketed(line)) return;
    const std::optional<int> kind = LevelPrefixKind(line);
    if (!kind) return;
    std::string digits;
    std::ranges::copy_if(line, std::back_inserter(digits), [](char c) { return IsDigit(c); });
    const int level = DecimalValue(digits);
    if (InTable(level)) LevelOf(s, *kind, level).listed = true;
  });
}

// The level whose header the line is exactly, written as the capture writes it.
StructureLevel* ExactLevelHeader(std::string_view line, ServiceStructure& s) {
  const std::optional<int> kind = LevelPrefixKind(line);
  if (!kind) return nullptr;
  const std::string_view rest = line.substr(StructureFileText().levelPrefixes[*kind].size());
  for (int level = 1; level <= kStructureEntries; ++level) {
    if (rest == std::to_string(level) + "]") return &LevelOf(s, *kind, level);
  }
  return nullptr;
}

void ReadLevelRooms(std::string_view bytes, ServiceStructure& s) {
  bool firstLine = true;
  StructureLevel* reading = nullptr;
  ForEachStructureLine(bytes, [&](std::string_view line) {
    if (firstLine) {
      firstLine = false;
      return;
    }
    if (!Bracketed(line)) {
      if (reading != nullptr) PutItems(reading->roomNames, line);
      return;
    }
    reading = ExactLevelHeader(line, s);
    if (reading == nullptr || reading->roomsFound) {
      reading = nullptr;  // the first header of a level counts
      return;
    }
    reading->roomsFound = true;
  });
}

// Only menu lines count: a stray line in an edited file does not empty a list.
void ReadRoomCounts(std::string_view bytes, ServiceStructure& s) {
  std::optional<int> kind;
  int level = 0;
  ForEachStructureLine(bytes, [&](std::string_view line) {
    if (Bracketed(line)) {
      if (const std::optional<int> listKind = ListKind(line, true)) {
        kind = listKind;
        level = 0;
      } else if (const std::optional<int> levelKind = LevelPrefixKind(line)) {
        const int n = DecimalValue(Inner(line, StructureFileText().levelPrefixes[*levelKind]));
        level = InTable(n) ? n : kNoPosition;
      }
      return;
    }
    const int last = LastItemOnLine(line);
    if (!kind || last == 0 || level == kNoPosition) return;
    const auto count = static_cast<std::uint8_t>(std::min(last, kStructureEntries));
    StructureList& list = s.lists[static_cast<std::size_t>(*kind)];
    (level == 0 ? list.topCount : LevelOf(s, *kind, level).roomCount) = count;
  });
}

// An entry that names no room 1..14 reads 0, as one that is no number.
void ReadMfList(std::string_view bytes, ServiceStructure& s) {
  const std::string& prefix = StructureFileText().mfPrefix;
  OnFirstLineWith(bytes, prefix, [&](std::string_view line) {
    CommaList list;
    const int k = std::min(SplitCommas(list, Inner(line, prefix)), kStructureEntries);
    for (int i = 1; i <= k; ++i) {
      const int room = DecimalValue(list.At(i).View());
      s.mfRooms[static_cast<std::size_t>(i - 1)] = static_cast<std::uint8_t>(InTable(room) ? room : 0);
    }
  });
}

}  // namespace

ServiceStructure ReadStructureFile(std::string_view bytes) {
  ServiceStructure s;
  ReadTitle(bytes, s);
  ReadMenuNumbers(bytes, s);
  ReadTopNames(bytes, s);
  ReadLevelFlags(bytes, s);
  ReadLevelRooms(bytes, s);
  ReadRoomCounts(bytes, s);
  ReadMfList(bytes, s);
  return s;
}

}  // namespace rumo
