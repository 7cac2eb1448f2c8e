// The readers' world: a visit world whose current service is loaded and
// dated, with the host's status lines, listing lines and the service logs
// at hand.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "patrol/service/service_log.h"
#include "patrol/visit/visit_world.h"

namespace rumo {

inline constexpr DosDate kToday = {.year = 1995, .month = 3, .day = 4};
inline const std::string kWrongCommandLong = "番号またはコマンドが間違っています。訂正して下さい。";

struct ReaderWorld : VisitWorld {
  // Service record n, loaded as the current service of a visit made today.
  void Load(int n, std::string_view code, std::uint8_t kind) {
    AddService(n, code, kind, false);
    LoadCurrentService(program, current, n);
    current.today = kToday;
  }
  // The host's status line of a room or board holding messages first..last.
  static std::string Status(int first, int last, bool bookmark = false) {
    std::string line = "#";
    line += Four(first) + "/" + Four(last);
    line.resize(18, ' ');
    return line + (bookmark ? "<BM>" : "    ") + "　掲示板";
  }
  static std::string Four(int n) {
    std::string digits = std::to_string(n);
    return std::string(4 - digits.size(), '0') + digits;
  }
  // The reply to the nth line sent, whatever it is: for the empty line.
  void HostNth(int n, std::string_view utf8Reply) { peer.Send(AfterLine("", 0, n), "\r\n" + S(utf8Reply)); }

  [[nodiscard]] std::string LogPath(LogKind kind, int level, int room, bool bodies) const {
    return ServiceLogName(program.config.config, current.service.code.View(), kind, level, room, bodies)
        ->file;
  }
  [[nodiscard]] std::string Log(LogKind kind, int level, int room, bool bodies) const {
    const std::string path = LogPath(kind, level, room, bodies);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  [[nodiscard]] bool HasLog(LogKind kind, int level, int room, bool bodies) const {
    return std::filesystem::exists(LogPath(kind, level, room, bodies));
  }
  [[nodiscard]] std::vector<std::string> Sent() const { return peer.Lines(); }
};

// Lines as the host sends them (UTF-8 here), each ended by CR LF, then the prompt.
inline std::string Page(std::initializer_list<std::string_view> lines) {
  std::string text = "\r\n";
  for (const std::string_view line : lines) text += std::string(line) + "\r\n";
  return text + kPrompt;
}

}  // namespace rumo
