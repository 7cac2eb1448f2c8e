/*
 * Builds the name on the first call; later calls share that string.
 */
#include "config/unused_entry.h"

#include "platform/utilities/sjis_text.h"

namespace rumo {

const std::string& UnusedEntryName() {
  static const std::string name = Sjis("登録されていません");
  return name;
}

}  // namespace rumo
