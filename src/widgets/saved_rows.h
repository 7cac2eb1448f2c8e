// A few rows of the screen kept for a scope and put back at its end, for a
// box that must leave the frames under it as they were.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/screen/screen.h"

namespace rumo {

inline constexpr int kMaxSavedRows = 3;

// Rows first .. first + count - 1 (at most kMaxSavedRows, within the screen).
class SavedRows {
 public:
  SavedRows(Screen& screen, int first, int count) : screen_(screen), first_(first) {
    count_ = std::clamp(count, 0, std::min(kMaxSavedRows, kScreenRows - first));
    for (int i = 0; i < count_; ++i) {
      std::ranges::copy(screen.text.Row(first + i), text_[static_cast<std::size_t>(i)].begin());
      std::ranges::copy(screen.attributes.Row(first + i), attributes_[static_cast<std::size_t>(i)].begin());
    }
  }
  ~SavedRows() {
    for (int i = 0; i < count_; ++i) {
      std::ranges::copy(text_[static_cast<std::size_t>(i)], screen_.text.Row(first_ + i).begin());
      std::ranges::copy(attributes_[static_cast<std::size_t>(i)], screen_.attributes.Row(first_ + i).begin());
    }
    MarkChanged(screen_);
  }
  SavedRows(const SavedRows&) = delete;
  SavedRows& operator=(const SavedRows&) = delete;

 private:
  Screen& screen_;
  int first_;
  int count_ = 0;
  std::array<std::array<std::uint16_t, kScreenColumns>, kMaxSavedRows> text_{};
  std::array<std::array<std::uint8_t, kScreenColumns>, kMaxSavedRows> attributes_{};
};

}  // namespace rumo
