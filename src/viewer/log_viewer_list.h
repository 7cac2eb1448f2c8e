// The log viewer's main list: the four fixed logs, then every registered
// service with the title of its structure file.
#pragma once

#include <string>
#include <vector>

#include "core/program.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// The four fixed entries and 98 services.
inline constexpr std::size_t kViewerEntries = 102;

enum class ViewerEntryKind : std::uint8_t { kLogFile, kGlobalLog, kService };

struct ViewerEntry {
  ShortString<50> name;  // Shift-JIS
  ShortString<20> code;  // the log's file name for the fixed entries
  ViewerEntryKind kind = ViewerEntryKind::kLogFile;
  int recordNumber = 0;  // of a service
};

// "お知らせ" NEWS, "メール" MAIL, "課金情報" BILL, "グローバルログ" GLOVAL,
// then in record order each service whose code is neither empty nor
// "登録されていません", named by the "[@NAME=" line of its structure file,
// or by its code when that gives no name (no file yet, a board without one).
// Services past the list's room are left out.
[[nodiscard]] std::vector<ViewerEntry> BuildViewerList(const Program& program);

}  // namespace rumo
