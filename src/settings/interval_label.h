// The labels of the reading intervals and reading actions, as the settings
// screens show and offer them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rumo {

// Interval codes 0..6, UTF-8.
inline constexpr std::array<std::string_view, 7> kIntervalLabels = {
    "読まない", "毎回読む", "３日ごと", "５日ごと", "１週間毎", "２週間毎", "１カ月毎"};
// Reading actions: 0 read the bodies, 1 the titles only.
inline constexpr std::array<std::string_view, 2> kActionLabels = {"本文読み取り", "タイトルのみ"};

// The label of an interval code; a code outside 0..6 (a damaged record) has
// a blank one.
[[nodiscard]] std::string_view IntervalLabel(std::uint8_t code);

}  // namespace rumo
