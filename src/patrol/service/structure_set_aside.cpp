// A file that cannot be moved stays where it is; the user is told all the same.
#include "patrol/service/structure_set_aside.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "dialogue/line_capture.h"
#include "patrol/structure/structure_file.h"
#include "patrol/structure/structure_file_check.h"
#include "platform/utilities/file_tests.h"
#include "platform/utilities/number_text.h"
#include "platform/utilities/sjis_text.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

// Two digits at most, so that ".B01" to ".B99" stay as long as ".BAD".
constexpr int kSetAsideNumbers = 99;
// Longer than the standard box: the user is to read two names.
constexpr int kBoxTicks = 300;

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Box and log note show bare file names without directories. Both are issued whether or not the
// rename worked; moved only picks the wording.
void Tell(Program& program, const std::string& path, const std::string& aside, bool moved) {
  const std::string name = FileName(path);
  const std::string asideName = FileName(aside);
  const std::string broken = Sjis("構造ファイル ") + name + Sjis(" が壊れています");
  const std::string where = asideName + (moved ? Sjis(" に移しました") : Sjis(" に移せません"));
  // The rows are views into broken and where, so both strings must outlive the box call.
  const std::array<std::string_view, 2> rows = {broken, where};
  MessageBoxRows(program.machine, rows, kRed, kBoxTicks);
  const std::string note = Sjis("*** RUMO: 構造ファイル ") + name +
                           (moved ? Sjis(" が壊れていたので ") + asideName + Sjis(" に移しました")
                                  : Sjis(" が壊れていますが ") + asideName + Sjis(" に移せません")) +
                           "\r\n";
  CaptureProgramLine(program, note);
}

}  // namespace

std::string SetAsideName(const std::string& path) {
  // Drops the last four bytes, so "AB.XYZ" gives "AB". The min keeps a shorter path from wrapping
  // the unsigned subtraction and leaves an empty base.
  const std::string base = path.substr(0, path.size() - std::min<std::size_t>(path.size(), 4));
  std::string name = base + ".BAD";
  // With ".BAD" and ".B01" taken the result is ".B02". The number runs out before ".B99" itself is
  // tested, so that name is returned even when taken.
  for (int n = 1; n <= kSetAsideNumbers && FileExists(name); ++n) name = base + ".B" + ZeroPad2(n).Str();
  return name;
}

bool SetAsideBrokenStructure(Program& program, const CurrentService& current) {
  const std::string path = ServiceStructurePath(program, current);
  const std::optional<std::string> bytes = ReadStructureBytes(path);
  // No bytes read, or a file that holds together: nothing is renamed and nobody is told.
  if (!bytes || StructureHoldsTogether(*bytes)) return false;
  const std::string aside = SetAsideName(path);
  const bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
  Tell(program, path, aside, moved);
  return moved;
}

}  // namespace rumo
