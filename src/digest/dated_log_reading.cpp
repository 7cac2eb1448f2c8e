/*
 * Splits a log into records in one pass: a header line opens a record, and the lines after it go
 * to the newest one. Blank lines are trimmed only after the loop, when every record has all its
 * lines.
 */
#include "digest/dated_log_reading.h"

#include <string>

#include "digest/log_lines.h"

namespace rumo {

std::vector<DatedText> ReadDatedLog(std::string_view bytes, std::string_view label) {
  constexpr std::string_view kDateMark = "-/ ";
  const std::string header = "---/ " + std::string(label) + " /";
  std::vector<DatedText> records;
  for (const std::string_view line : LogLines(bytes)) {
    if (line.starts_with(header)) {
      // The search starts behind the header, whose own "---/ " already contains the mark.
      const std::size_t date = line.find(kDateMark, header.size());
      records.push_back({.date = date == std::string_view::npos
                                     ? ""
                                     : std::string(TrimBlanks(line.substr(date + kDateMark.size()))),
                         .lines = {}});
      continue;
    }
    if (records.empty()) {
      if (TrimBlanks(line).empty()) continue;
      records.emplace_back();
    }
    records.back().lines.emplace_back(line);
  }
  for (DatedText& record : records) TrimBlankLines(record.lines);
  return records;
}

}  // namespace rumo
