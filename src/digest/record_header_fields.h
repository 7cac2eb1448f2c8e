// Reading a record header line of a service log back into its fields.
#pragma once

#include <optional>
#include <string_view>

namespace rumo {

struct RecordHeaderFields {
  std::string_view code;
  std::string_view kindName;
  int level = 0;
  int room = 0;
  std::string_view date;  // "1995/03/04 (土) 21:03:15"
};

// The fields of "---/ CODE (level,room) /--KIND--/ date" (without its line
// end); nothing for a line that is not one whole. The views point into line.
[[nodiscard]] std::optional<RecordHeaderFields> ReadRecordHeader(std::string_view line);

}  // namespace rumo
