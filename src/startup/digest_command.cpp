// Without a RUMO.CFG the downloads are looked for beside UPDOWN.LOG, which is
// where they are with the default directories.
#include "startup/digest_command.h"

#include <cstdio>
#include <filesystem>

#include "config/config_record.h"
#include "config/record_file.h"
#include "digest/digest_builder.h"
#include "digest/digest_page.h"
#include "digest/log_name_kind.h"
#include "digest/log_tail.h"
#include "digest/page_paths.h"
#include "patrol/structure/structure_file.h"
#include "platform/utilities/replace_file.h"

namespace rumo {
namespace {

namespace fs = std::filesystem;

constexpr int kFailed = 1;
constexpr int kWrongCommandLine = 2;
constexpr std::size_t kNamesInHeading = 4;

std::optional<ConfigRecord> ConfigBeside(const ProgramPath& program) {
  const std::string path = program.directory + program.baseName + ".CFG";
  std::error_code error;
  if (fs::file_size(path, error) != ConfigRecord::kSize || error) return std::nullopt;
  std::optional<RecordFile> file = RecordFile::Open(path, RecordFile::Access::kRead);
  if (!file) return std::nullopt;
  return file->ReadRecord<ConfigRecord>(0);
}

std::string FolderOf(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return (error ? fs::path(path) : absolute).parent_path().string() + "/";
}

std::string Heading(const std::vector<std::string>& logs) {
  std::string heading = "ログ ";
  for (std::size_t i = 0; i < logs.size() && i < kNamesInHeading; ++i) {
    if (i > 0) heading += ", ";
    heading += fs::path(logs[i]).filename().string();
  }
  if (logs.size() > kNamesInHeading)
    heading += " ほか " + std::to_string(logs.size() - kNamesInHeading) + " 件";
  return heading;
}

std::string DownloadsFolder(const std::optional<ConfigRecord>& config, const std::vector<std::string>& logs) {
  if (config) return config->downDir.Str();
  for (const std::string& log : logs) {
    if (KindOfLogName(log).kind == DigestLogKind::kUpDown) return FolderOf(log);
  }
  return FolderOf(".");
}

}  // namespace

std::optional<DigestRequest> ReadDigestArguments(const std::vector<std::string_view>& arguments,
                                                 std::string& problem) {
  DigestRequest request;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view a = arguments[i];
    if (options && a == "--") {
      options = false;
    } else if (options && (a == "-o" || a == "--output")) {
      if (++i == arguments.size()) {
        problem = std::string(a) + " needs a file name";
        return std::nullopt;
      }
      request.output = arguments[i];
    } else if (options && a.size() > 1 && a.starts_with('-')) {
      problem = "unknown option " + std::string(a);
      return std::nullopt;
    } else {
      request.logs.emplace_back(a);
    }
  }
  if (request.logs.empty()) {
    problem = "no log named";
    return std::nullopt;
  }
  return request;
}

int DigestCommand(const std::vector<std::string_view>& arguments, const ProgramPath& program) {
  std::string problem;
  const std::optional<DigestRequest> request = ReadDigestArguments(arguments, problem);
  if (!request) {
    std::fprintf(stderr, "rumo: --digest: %s\nusage: rumo --digest [-o FILE] LOGFILE...\n", problem.c_str());
    return kWrongCommandLine;
  }
  std::vector<LogText> logs;
  for (const std::string& path : request->logs) {
    std::string error;
    std::optional<LogTail> tail = ReadLogTail(path, 0, error);
    if (!tail) {
      std::fprintf(stderr, "rumo: cannot read %s: %s\n", path.c_str(), error.c_str());
      return kFailed;
    }
    if (tail->cut) {
      std::fprintf(stderr, "rumo: %s is longer than %zu MiB: only its end is read\n", path.c_str(),
                   kDigestLogMaxBytes >> 20);
    }
    logs.push_back({.path = path, .bytes = std::move(tail->bytes)});
  }

  const std::optional<ConfigRecord> config = ConfigBeside(program);
  const std::string wallDir = config ? config->wallDir.Str() : "";
  const auto structureOf = [&](std::string_view code) -> std::optional<ServiceStructure> {
    if (!config) return std::nullopt;
    return LoadStructureFile(StructureFilePath(wallDir, code));
  };
  const std::string pageFolder = request->output.empty() ? FolderOf(".") : FolderOf(request->output);
  const std::string page =
      DigestPage(BuildDigest(logs, structureOf),
                 {.heading = Heading(request->logs),
                  .downloads = DirectorySeenFrom(DownloadsFolder(config, request->logs), pageFolder)});
  if (request->output.empty()) {
    std::fwrite(page.data(), 1, page.size(), stdout);
    if (std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "rumo: the page could not be written to standard output\n");
    return kFailed;
  }
  ReplaceFile(request->output, std::span(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
  return 0;
}

}  // namespace rumo
