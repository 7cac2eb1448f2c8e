// The structure file's bracketed lines, written here once.
#include "patrol/structure/structure_file_texts.h"

#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

// Builds the table of bracketed texts once and hands the same object to the writers, the reader
// and the check, so headers are written and matched by identical bytes.
StructureFileTexts MakeStructureFileTexts() {
  StructureFileTexts t;
  t.namePrefix = "[@NAME=";
  t.servicePrefix = "[@SERVICE=";
  t.mfPrefix = "[@MF=";
  t.boardHeader = "[@BBS]";
  // The order must follow the SubService values, since ListText indexes these arrays by them.
  const std::array<const char*, kListedSubServices> names = {"ﾌｫｰﾗﾑ", "電子会議室", "OSL", "ﾗｲﾌﾞﾗﾘ"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string name = Sjis(names[i]);
    t.listHeaders[i] = "[@" + name + "]";
    t.levelPrefixes[i] = "[@" + name + "-";
  }
  return t;
}

}  // namespace

const StructureFileTexts& StructureFileText() {
  static const StructureFileTexts kTexts = MakeStructureFileTexts();
  return kTexts;
}

}  // namespace rumo
