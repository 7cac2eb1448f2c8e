#include "startup/open_secret_files.h"

#include <sys/stat.h>

#include "platform/utilities/console_output.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"
#include "programs/run_interpreter.h"

namespace rumo {

std::vector<std::string> OpenSecretFiles(const ConfigFileNames& files) {
  std::vector<std::string> open;
  for (const std::string* path : {&files.cfg, &files.sev}) {
    struct stat st {};
    if (::stat(path->c_str(), &st) == 0 && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) open.push_back(*path);
  }
  return open;
}

void WarnOfOpenSecretFiles(Machine& machine, const ConfigFileNames& files) {
  static const std::string warning = "*** ";
  static const std::string readable = Sjis(" は他のユーザーも読めます (パスワード入り)");
  static const std::string fix = Sjis("    持ち主だけにするには: chmod 600 ");
  const std::vector<std::string> open = OpenSecretFiles(files);
  for (const std::string& path : open) {
    // File names are UTF-8; the screen's text is Shift-JIS.
    const std::string shown = Utf8ToSjis(path).value_or(path);
    std::string line = warning;
    line.append(shown).append(readable);
    PrintLine(machine.console, line);
    const std::string quoted = QuoteForShell(path);
    line = fix;
    line.append(Utf8ToSjis(quoted).value_or(quoted));
    PrintLine(machine.console, line);
  }
  if (!open.empty()) machine.console.Put(kBel);
}

}  // namespace rumo
