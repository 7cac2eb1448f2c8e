// Building the main list from RUMO.SEV and the WALL directory.
#include "viewer/log_viewer_list.h"

#include "config/record_file.h"
#include "config/service_record.h"
#include "config/unused_entry.h"
#include "patrol/structure/structure_file.h"
#include "platform/utilities/sjis_text.h"

namespace rumo {

std::vector<ViewerEntry> BuildViewerList(const Program& program) {
  static const std::array<std::pair<std::string, std::string_view>, 3> kFixedLogs = {{
      {Sjis("お知らせ"), "NEWS"},
      {Sjis("メール"), "MAIL"},
      {Sjis("課金情報"), "BILL"},
  }};
  static const std::string kGlobalName = Sjis("グローバルログ");
  std::vector<ViewerEntry> entries;
  entries.reserve(kViewerEntries);
  for (const auto& [name, code] : kFixedLogs) {
    entries.push_back({.name = name, .code = code, .kind = ViewerEntryKind::kLogFile, .recordNumber = 0});
  }
  entries.push_back(
      {.name = kGlobalName, .code = "GLOVAL", .kind = ViewerEntryKind::kGlobalLog, .recordNumber = 0});

  const std::string_view wallDir = program.config.config.wallDir.View();
  RecordFile sev = OpenRecordFile(program.config.files.sev, RecordFile::Access::kRead);
  for (int n = 0; n < kServiceRecords && entries.size() < kViewerEntries; ++n) {
    const auto service = sev.ReadRecord<ServiceRecord>(static_cast<std::size_t>(n));
    const std::string_view code = service.code.View();
    if (code.empty() || code == UnusedEntryName()) continue;
    const std::optional<ServiceStructure> structure = LoadStructureFile(StructureFilePath(wallDir, code));
    const std::string_view title = structure ? structure->title.View() : std::string_view();
    entries.push_back({.name = title.empty() ? code : title,
                       .code = service.code,
                       .kind = ViewerEntryKind::kService,
                       .recordNumber = n});
  }
  sev.Close();
  return entries;
}

}  // namespace rumo
