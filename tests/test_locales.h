// The locales of the terminal's character sets for tests: Shift-JIS and
// EUC-JP ones are made with localedef into a folder of the test run, as few
// machines have them installed, and a scope sets one (LC_ALL, with LOCPATH
// naming that folder) for the character type and puts everything back.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "temp_dir.h"

namespace rumo::test {

// The folder holding ja_JP.SJIS and ja_JP.eucJP; empty when localedef
// cannot make them here.
inline const std::string& JapaneseLocales() {
  static const TempDir dir;
  static const std::string made = [] {
    for (const auto& [name, charmap] :
         {std::pair{"ja_JP.SJIS", "SHIFT_JIS"}, std::pair{"ja_JP.eucJP", "EUC-JP"}}) {
      const std::string path = dir.File(name);
      // -c: Shift-JIS is not ASCII-compatible, which localedef only warns of.
      const std::string command =
          std::string("localedef -c -i ja_JP -f ") + charmap + " " + path + " >/dev/null 2>&1";
      static_cast<void>(std::system(command.c_str()));
      if (!std::filesystem::exists(path + "/LC_CTYPE")) return std::string();
    }
    return dir.Dir();
  }();
  return made;
}

// LC_ALL and LOCPATH for the scope; the character type back to "C" after.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* name) {
    Save("LC_ALL", allWas_);
    Save("LOCPATH", pathWas_);
    setenv("LC_ALL", name, 1);
    if (!JapaneseLocales().empty()) setenv("LOCPATH", JapaneseLocales().c_str(), 1);
  }
  ~ScopedLocale() {
    Restore("LC_ALL", allWas_);
    Restore("LOCPATH", pathWas_);
    std::setlocale(LC_CTYPE, "C");
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  static void Save(const char* name, std::optional<std::string>& was) {
    if (const char* value = std::getenv(name)) was = value;
  }
  static void Restore(const char* name, const std::optional<std::string>& was) {
    if (was) {
      setenv(name, was->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  std::optional<std::string> allWas_;
  std::optional<std::string> pathWas_;
};

}  // namespace rumo::test
