// The check reads the lines as the readers do (structure_file_reader.h), so
// that it judges the file the visit would go by.
#include "patrol/structure/structure_file_check.h"

#include <array>
#include <optional>
#include <string>

#include "patrol/structure/service_structure.h"
#include "patrol/structure/structure_file_reader.h"
#include "patrol/structure/structure_file_texts.h"
#include "platform/utilities/sjis_chars.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

constexpr std::size_t kFieldDigits = 2;

// A field's number, or kMfMenuNumber for "X"; nothing for any other text.
std::optional<int> FieldValue(std::string_view field) {
  if (field == "X") return kMfMenuNumber;
  if (field.empty() || field.size() > kFieldDigits) return std::nullopt;
  int value = 0;
  for (const char c : field) {
    if (!IsDigit(static_cast<std::uint8_t>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool ServiceLineHolds(std::string_view line) {
  std::string_view rest = line.substr(StructureFileText().servicePrefix.size());
  if (rest.empty() || rest.back() != ']') return false;
  rest.remove_suffix(1);
  std::array<int, kSubServices> numbers{};
  for (std::size_t f = 0; f < numbers.size(); ++f) {
    const std::size_t comma = rest.find(',');
    if ((comma == std::string_view::npos) != (f + 1 == numbers.size())) return false;
    const std::optional<int> value = FieldValue(rest.substr(0, comma));
    if (!value) return false;
    numbers[f] = *value;
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    for (std::size_t j = i + 1; j < numbers.size(); ++j) {
      if (numbers[i] == numbers[j] && numbers[i] != 0 && numbers[i] != kMfMenuNumber) return false;
    }
  }
  return true;
}

// A level header exactly as the capture writes it, for any of the four lists.
bool LevelHeaderHolds(std::string_view line, const std::string& prefix) {
  const std::string_view rest = line.substr(prefix.size());
  for (int level = 1; level <= kStructureEntries; ++level) {
    if (rest == std::to_string(level) + "]") return true;
  }
  return false;
}

// One "[@" line: whether it is one of the file's own.
bool BracketedLineHolds(std::string_view line) {
  const StructureFileTexts& t = StructureFileText();
  if (StartsWith(line, t.namePrefix) || StartsWith(line, t.mfPrefix) || line == t.boardHeader) return true;
  for (std::size_t k = 0; k < t.listHeaders.size(); ++k) {
    if (line == t.listHeaders[k]) return true;
    if (StartsWith(line, t.levelPrefixes[k])) return LevelHeaderHolds(line, t.levelPrefixes[k]);
  }
  return false;
}

}  // namespace

bool StructureHoldsTogether(std::string_view bytes) {
  const StructureFileTexts& t = StructureFileText();
  bool serviceSeen = false;
  bool holds = true;
  ForEachStructureLine(bytes, [&](std::string_view line) {
    if (!holds || !StartsWith(line, "[@")) return;
    if (StartsWith(line, t.servicePrefix)) {
      if (!serviceSeen) holds = ServiceLineHolds(line);
      serviceSeen = true;
      return;
    }
    holds = BracketedLineHolds(line);
  });
  return holds && serviceSeen;
}

}  // namespace rumo
