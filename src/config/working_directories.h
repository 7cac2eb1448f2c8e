// The five working directories that must be writable, in the order start-up
// tests them, with the names the settings screen shows them by.
#pragma once

#include <array>
#include <string_view>

#include "config/config_record.h"

namespace rumo {

struct WorkingDirectory {
  std::string_view label;  // UTF-8, as "LOG ﾃﾞｨﾚｸﾄﾘ:" without its colon
  ShortString<80> ConfigRecord::*field;
};

inline constexpr std::array<WorkingDirectory, 5> kWorkingDirectories = {{
    {"LOG ﾃﾞｨﾚｸﾄﾘ", &ConfigRecord::logDir},
    {"DOWNﾃﾞｨﾚｸﾄﾘ", &ConfigRecord::downDir},
    {" UP ﾃﾞｨﾚｸﾄﾘ", &ConfigRecord::upDir},
    {"TEL ﾃﾞｨﾚｸﾄﾘ", &ConfigRecord::telDir},
    {"WALLﾃﾞｨﾚｸﾄﾘ", &ConfigRecord::wallDir},
}};

}  // namespace rumo
