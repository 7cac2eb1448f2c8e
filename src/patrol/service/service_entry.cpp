// The entry is one wait for the command prompt. The line that names the
// service is handed to the logs by the byte after its CR, so the entry log's
// capture ends only once that line has gone in.
#include "patrol/service/service_entry.h"

#include "core/scoped_route.h"
#include "dialogue/host_texts.h"
#include "dialogue/secret_echo.h"
#include "dialogue/send_command.h"
#include "patrol/service/prompt_lines.h"
#include "patrol/service/service_log.h"
#include "platform/utilities/string_match.h"

namespace rumo {
namespace {

constexpr std::string_view kPasswordPrompt = "PASSWORD";
constexpr std::string_view kLineEnd = "\r\n";

void Keep(EntryLines& kept, std::string_view line) {
  if (kept.size() < kEntryLinesKept) kept.emplace_back(line);
}

}  // namespace

bool NamesService(std::string_view line, std::string_view code) {
  if (line.ends_with(kLineEnd)) line.remove_suffix(kLineEnd.size());
  if (!line.ends_with(')')) return false;
  for (std::size_t i = line.find_first_of("(,"); i != std::string_view::npos;
       i = line.find_first_of("(,", i + 1)) {
    if (line.substr(i + 1).starts_with(code)) return true;
  }
  return false;
}

bool EnterService(Program& program, const CurrentService& current, EntryLines& kept) {
  ReceptionState& r = program.reception;
  const std::string_view code = current.service.code.View();
  static_cast<void>(SendCommand(program, "J " + std::string(code)));
  OpenServiceLog(program, code, LogKind::kEntry, 0, 0, true);
  // Every line of the entry, empty ones too, until the one naming the service.
  const ScopedRoute entryLog(r.route);
  r.route.titleList = false;
  r.route.service = true;
  kept.clear();
  bool named = false;
  const auto eachLine = [&](std::string_view line) -> std::optional<WaitEnd> {
    if (StartsWith(line, HostText().commandError)) {
      gAbortRequested = true;  // the host does not know the code
      return WaitEnd::kStop;
    }
    if (!named && NamesService(line, code)) {
      named = true;
      kept.clear();
    }
    Keep(kept, line);
    return std::nullopt;
  };
  const auto eachByte = [&](Program& p) -> std::optional<WaitEnd> {
    // The naming line has reached the entry log: it is the last one there.
    if (named && p.reception.lastLine.Empty()) p.reception.route.service = false;
    if (StartsWith(p.reception.currentLine.View(), kPasswordPrompt)) {
      static_cast<void>(SendSecret(p, current.service.servicePassword.View()));
    }
    return std::nullopt;
  };
  const WaitEnd end = WaitPromptLines(program, eachLine, eachByte);
  EndSecretEcho(program);  // the service's prompt has come
  CloseServiceLog(program);
  return end == WaitEnd::kMatched && !gAbortRequested;
}

}  // namespace rumo
