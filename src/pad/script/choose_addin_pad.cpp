// Listing the Addin PAD directory in bounded memory, and the chooser.
#include "pad/script/choose_addin_pad.h"

#include <dirent.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "pad/script/pad_file.h"
#include "pad/script/pad_line_reader.h"
#include "platform/machine/machine.h"
#include "platform/screen/screen_draw.h"
#include "platform/utilities/control_bytes.h"
#include "platform/utilities/sjis_text.h"
#include "platform/utilities/string_match.h"
#include "widgets/char_bounds.h"
#include "widgets/menu_cursor.h"
#include "widgets/message_box.h"
#include "widgets/saved_screen_guard.h"

namespace rumo {
namespace {

constexpr std::size_t kFirstLineRead = 80;
constexpr int kRows = 10;
constexpr int kNameWidth = 13;
// 13 bytes of name, the colon and up to 40 bytes of description make 54, so a blank row covers the
// longest text a row can hold.
constexpr int kRowWidth = 54;

// The cut is moved to the start of a character, so a double-byte character that would straddle
// byte n is left out whole.
std::string_view WholeCharsIn(std::string_view text, std::size_t n) {
  return text.substr(0, CharStart(text, n));
}

// Only the first line is read, at most 80 bytes of it, and then cut to the 40 the list shows. A
// file that cannot be opened has an empty description.
ShortString<40> Description(const std::string& path) {
  std::optional<PadFile> file = PadFile::Open(path);
  if (!file) return {};
  auto read = [&](std::span<std::uint8_t> room) { return file->Read(room); };
  PadLineReader lines(read);
  const String255 first = lines.ReadLine(kFirstLineRead);
  return WholeCharsIn(first.View(), ShortString<40>::kCapacity);
}

std::string RowText(const AddinPadEntry& entry) {
  std::string text(PadRight(WholeCharsIn(entry.name, kNameWidth), kNameWidth).View());
  return text + ":" + entry.description.Str();
}

}  // namespace

std::vector<AddinPadEntry> ListAddinPads(std::string_view dir) {
  const std::string directory(dir);
  std::vector<std::string> names;  // sorted, never more than the list holds
  // A directory that cannot be opened gives an empty list, the same as one without scripts.
  if (const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(directory.c_str()), ::closedir); listing) {
    while (const dirent* entry = ::readdir(listing.get())) {
      const std::string_view name = entry->d_name;
      if (name.starts_with('.')) continue;
      // Keeps the lowest names whatever order the directory returns them in. If the limit were 3
      // and the list held A, C, E, then F would be skipped, while B would make it A, B, C, E and
      // push E out again.
      if (names.size() == kAddinPadEntries && name >= names.back()) continue;
      names.insert(std::upper_bound(names.begin(), names.end(), name), std::string(name));
      if (names.size() > kAddinPadEntries) names.pop_back();
    }
  }
  std::vector<AddinPadEntry> entries;
  for (const std::string& name : names) {
    // Subdirectories and devices are no scripts.
    if (!PadFile::Open(directory + name)) continue;
    entries.push_back({name, Description(directory + name)});
  }
  return entries;
}

std::string ChooseAddinPad(Machine& machine, std::string_view dir) {
  const std::vector<AddinPadEntry> entries = ListAddinPads(dir);
  if (entries.empty()) {
    MessageBox(machine, Sjis("Addin PADがありません"), kRed);
    return {};
  }
  const int count = static_cast<int>(entries.size());
  Screen& screen = machine.screen;
  const SavedScreenGuard saved(screen);
  DrawFrame(screen, 2, 4, 11, 57, kFrameColour);
  // top is the entry shown in the first row and row the bar's place in the window. Their sum is
  // the chosen entry and must stay below count, since it indexes entries without a further check.
  int top = 0;
  int row = 0;
  Key key;
  do {
    for (int a = 0; a < kRows; ++a) {
      const bool used = top + a < count;
      WriteText(screen, 3, 5 + a,
                used ? RowText(entries[static_cast<std::size_t>(top) + static_cast<std::size_t>(a)])
                     : std::string(kRowWidth, ' '),
                kWhite);
    }
    key = ReadKeyOnBar(machine, 17, row + 5, 41);
    if (key == ProgramKey::kUp) {
      // The bar moves first; the list scrolls only when the bar is already on the first row.
      if (row > 0) {
        --row;
      } else if (top > 0) {
        --top;
      }
    } else if (key == ProgramKey::kDown) {
      // With 12 entries nine presses take row to 9, two more take top to 2, and then row + top is
      // 11, the last entry, and nothing moves. With fewer than ten entries row stops at count - 1
      // and the list does not scroll.
      if (row < kRows - 1 && row < count - 1) {
        ++row;
      } else if (top < count && row < count - 1 && row + top < count - 1) {
        ++top;
      }
    }
  } while (key.byte != kCr && key.byte != kEsc);
  // Escape returns an empty string, as an empty directory does. RunPad takes an empty name as the
  // patrol's own PAD step, so a caller has to test for it before passing the result on.
  if (key.byte == kEsc) return {};
  return std::string(dir) + entries[static_cast<std::size_t>(top) + static_cast<std::size_t>(row)].name;
}

}  // namespace rumo
