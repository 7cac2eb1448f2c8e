// Addin PAD files: ready-made scripts in a directory of their own, listed
// with the first line of each as its description, one chosen to be run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utilities/short_string.h"

namespace rumo {

struct Machine;

inline constexpr std::size_t kAddinPadEntries = 31;

struct AddinPadEntry {
  std::string name;             // the file's whole name
  ShortString<40> description;  // the first 40 bytes of its first line, whole characters
};

// The regular files of dir (ending in "/"), hidden ones (".") passed over,
// by name; the first 31. An unreadable file has no description.
[[nodiscard]] std::vector<AddinPadEntry> ListAddinPads(std::string_view dir);

// The list in a frame, ten rows at a time; Return gives dir + the chosen
// name, ESC the empty text. Without any file: "Addin PADがありません" and the
// empty text.
[[nodiscard]] std::string ChooseAddinPad(Machine& machine, std::string_view dir);

}  // namespace rumo
