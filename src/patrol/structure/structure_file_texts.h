// The bracketed lines of a structure file, as the Shift-JIS bytes the file
// holds; converted once, on first use.
#pragma once

#include <array>
#include <string>

#include "patrol/structure/service_structure.h"

namespace rumo {

struct StructureFileTexts {
  std::string namePrefix;     // [@NAME=
  std::string servicePrefix;  // [@SERVICE=
  std::string mfPrefix;       // [@MF=
  std::string boardHeader;    // [@BBS]
  // Per listed sub-service: the list header ("[@ﾌｫｰﾗﾑ]") and the prefix of
  // its level headers ("[@ﾌｫｰﾗﾑ-", then the level and "]").
  std::array<std::string, kListedSubServices> listHeaders;
  std::array<std::string, kListedSubServices> levelPrefixes;
};

[[nodiscard]] const StructureFileTexts& StructureFileText();

}  // namespace rumo
