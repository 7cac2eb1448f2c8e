// "登録されていません": the name that marks an unused access point, service
// record or run pattern.
#pragma once

#include <string>

namespace rumo {

const std::string& UnusedEntryName();

}  // namespace rumo
