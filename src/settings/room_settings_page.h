// One page of the service settings: the rows of a sub-service's top list or
// of one of its levels, named from the structure file where there is one.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "patrol/structure/service_structure.h"
#include "platform/keys/key.h"

namespace rumo {

// The page titles of the sub-services (UTF-8), shown at column 40 of the
// top line.
inline constexpr std::array<std::string_view, kSubServices> kSubServiceTitles = {
    "フォーラム", " 会 議 室 ", " Ｏ Ｓ Ｌ ", "ライブラリ", "ＯＬＴ広場"};

struct RoomSettingsPage {
  const ServiceStructure* structure = nullptr;  // none: rows show their numbers only
  SubService sub = SubService::kForum;
  int level = 0;  // 0 the top list, else the level entered

  // The sub-service is offered (always so without a structure file).
  [[nodiscard]] bool Offered() const;
  // The last row that can be chosen, 1..14 (1 on the OLT page and on a page
  // not offered).
  [[nodiscard]] int LastRow() const;
  // Row r names a level of the top list.
  [[nodiscard]] bool IsLevel(int r) const;
  // Row r names a room whose settings can be edited.
  [[nodiscard]] bool IsRoom(int r) const;
  [[nodiscard]] std::string Name(int r) const;  // Shift-JIS, empty when unnamed
};

struct Screen;

// What every page shows before its rows: the sub-service's title on the top
// line, rows 2..15 blanked over width columns from x, and the note of a
// sub-service not offered. False on a page not offered: it has no rows.
bool ShowRoomPageHead(Screen& screen, const RoomSettingsPage& page, int x, int width);

enum class PageStep : std::uint8_t {
  kMoved,  // the key moved the row, the page or the level
  kLeave,  // ESC on a top list
  kOther,  // a key for the screen itself
};

// The keys the settings pages share: ← → change the page (no wrap) to its
// top list, ↑ ↓ wrap over the rows, Return on a level row enters it, ESC or
// BS inside a level goes back to the top list. row is 1-based.
PageStep StepRoomPage(Key key, RoomSettingsPage& page, int& row);

}  // namespace rumo
