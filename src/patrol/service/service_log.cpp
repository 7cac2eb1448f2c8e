// Service log names and the ServiceLog's opening: the naming rules are a
// table per log kind, the file system is touched only by OpenServiceLog and
// by the test for a file in the way of a directory.
#include "patrol/service/service_log.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>

#include "core/rts_hold.h"
#include "platform/utilities/fatal_error.h"
#include "platform/utilities/unique_fd.h"

namespace rumo {
namespace {

constexpr std::size_t kShortCodeBytes = 8;
constexpr std::size_t kNameCodeBytes = 5;
constexpr char kMiddleDot = '\xA5';

struct LogKindNaming {
  LogKind kind;
  std::string_view bodySuffix;   // bodies, or the kind's only log
  std::string_view titleSuffix;  // title lists; empty when the kind has none
  bool numbered;                 // the level and room characters follow
  std::string_view dir;          // the directory of its own; empty: the short code's
};

constexpr std::array<LogKindNaming, 9> kNamings = {{
    {LogKind::kForum, "_", "%", true, ""},
    {LogKind::kConference, "~", "&", true, ""},
    {LogKind::kOsl, "#", "", true, ""},
    {LogKind::kLibrary, "$", "", true, ""},
    {LogKind::kEntry, "~B", "", false, ""},
    {LogKind::kBbsBoard, "~T", "&T", false, ""},
    {LogKind::kCircleBoard, "~C", "&C", false, "CIRCLE"},
    {LogKind::kClubBoard, "~C", "&C", false, "CLUB"},
    {LogKind::kClubLibrary, "$C", "", false, "CLUB"},
}};

const LogKindNaming& NamingOf(LogKind kind) {
  const auto* naming = std::ranges::find(kNamings, kind, &LogKindNaming::kind);
  if (naming == kNamings.end()) InternalError("service log kind without a name");
  return *naming;
}

std::string ShortCode(std::string_view code) {
  std::string s(code.substr(0, kShortCodeBytes));
  for (char& c : s) {
    if (c == '.') c = kMiddleDot;
    if (c == '/' || c == '\0') c = '_';
  }
  return s;
}

bool OwnDirectory(std::uint8_t mode) { return mode == 0 || mode == 2; }

// Something that is not a directory stands at path.
bool FileInTheWay(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// The entry log is rewritten on every visit.
void Empty(const std::string& path) {
  const UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!fd.Valid()) FatalIoErrorFromErrno(IoOperation::kCreate, path);
}

}  // namespace

char LogNumberChar(int n) {
  constexpr int kLetters = 26;
  if (n >= 0 && n <= 9) return static_cast<char>('0' + n);
  return static_cast<char>('A' + std::clamp(n - 10, 0, kLetters - 1));
}

std::optional<ServiceLogPath> ServiceLogName(const ConfigRecord& config, std::string_view code, LogKind kind,
                                             int level, int room, bool bodies) {
  const std::uint8_t mode = config.sigRecording;
  if (mode >= kNoServiceLogs) return std::nullopt;
  const LogKindNaming& naming = NamingOf(kind);
  const std::string shortCode = ShortCode(code);
  ServiceLogPath path{.dir = config.logDir.Str(), .file = {}};
  if (OwnDirectory(mode)) {
    path.dir += naming.dir.empty() ? shortCode : std::string(naming.dir);
    if (FileInTheWay(path.dir)) path.dir += ".ERR";
    path.dir += '/';
  }
  std::string name = shortCode.substr(0, kNameCodeBytes);
  name += bodies || naming.titleSuffix.empty() ? naming.bodySuffix : naming.titleSuffix;
  if (naming.numbered) {
    name += LogNumberChar(level);
    name += LogNumberChar(room);
  }
  path.file = path.dir + name;
  return path;
}

void OpenServiceLog(Program& program, std::string_view code, LogKind kind, int level, int room, bool bodies) {
  const RtsHold hold(program.machine.line);
  LogFile& log = program.logs.service;
  log.Close();
  const std::optional<ServiceLogPath> path =
      ServiceLogName(program.config.config, code, kind, level, room, bodies);
  if (!path) return;
  // An existing directory, or one that cannot be made: the log's own open decides.
  static_cast<void>(::mkdir(path->dir.c_str(), 0755));
  if (kind == LogKind::kEntry) Empty(path->file);
  log.OpenAppend(path->file);
}

void CloseServiceLog(Program& program) {
  const RtsHold hold(program.machine.line);
  program.logs.service.Close();
}

}  // namespace rumo
