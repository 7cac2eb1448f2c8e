// QV.EXE's runs: looked for before the host is kept waiting on it, its exit
// status and the file it leaves behind taken as its outcome.
#include "programs/quick_van_program.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "core/spawner.h"
#include "platform/utilities/program_path.h"
#include "platform/utilities/sjis_text.h"
#include "programs/console_handover.h"
#include "programs/run_interpreter.h"
#include "quickvan/transfer/transfer_line.h"
#include "widgets/file_selector.h"
#include "widgets/message_box.h"

namespace rumo {
namespace {

constexpr std::string_view kQvCommand = "/C QV.EXE ";
constexpr std::string_view kQvName = "QV.EXE";
// The shell's exit statuses for a command it found no program for, or could not run.
constexpr int kShellCannotRun = 126;
constexpr int kShellNotFound = 127;
// The search path a shell uses when PATH is unset.
constexpr std::string_view kDefaultPath = "/bin:/usr/bin";

bool QvFound() {
  const char* path = std::getenv("PATH");
  return FindExecutable(kQvName, path != nullptr ? path : kDefaultPath).has_value();
}

// Nothing can run: the box, and the host, which waits for a transfer,
// told there is none.
bool Refuse(Program& program, std::string_view utf8) {
  MessageBox(program.machine, Sjis(utf8), kRed);
  CancelHostTransfer(program);
  return false;
}

// The run itself; a QV.EXE the interpreter could not start is refused as
// one not found (nothing of the transfer happened either).
bool Run(Program& program, const std::string& commandLine) {
  const int status = RunHandedOver(program, commandLine, {});
  if (status == kNotStarted || status == kShellCannotRun || status == kShellNotFound) {
    return Refuse(program, "QV.EXE を起動できません");
  }
  return status == 0;
}

// A regular file in dir that was written at start or later (to the second,
// as coarse file systems keep the time).
bool FileWrittenSince(const std::string& dir, std::time_t start) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(dir.empty() ? "." : dir.c_str()), closedir);
  if (!listing) return false;
  while (const dirent* entry = readdir(listing.get())) {
    struct stat info {};
    const std::string path = dir + entry->d_name;
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_mtime >= start) return true;
  }
  return false;
}

}  // namespace

std::string QvSendCommandLine(std::string_view options, std::string_view file) {
  return std::string(kQvCommand) + std::string(options) + " " + QuoteForShell(file);
}

bool RunQvSend(Program& program, std::string_view file, std::string_view options) {
  if (!QvFound()) return Refuse(program, "QV.EXE が見つかりません");
  struct stat info {};
  if (stat(std::string(file).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return Refuse(program, "ファイルがありません");
  }
  return Run(program, QvSendCommandLine(options, file));
}

void ChooseAndRunQvSend(Program& program, const DirectorySource& directories, const std::string& dir,
                        std::string_view options, bool capitals) {
  const std::string file = ChooseFileKeepingScreen(program.machine, directories, dir, capitals);
  if (!file.empty()) static_cast<void>(RunQvSend(program, file, options));
}

bool RunQvReceive(Program& program, std::string_view options) {
  if (!QvFound()) return Refuse(program, "QV.EXE が見つかりません");
  const std::time_t start = std::time(nullptr);
  return Run(program, std::string(kQvCommand) + std::string(options)) &&
         FileWrittenSince(program.config.config.downDir.Str(), start);
}

}  // namespace rumo
