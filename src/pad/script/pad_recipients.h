// The "#ID=" lines of one mail or profile block of a PAD file, in file
// order: a store of fixed size, so that no file makes it grow past it.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/utilities/short_string.h"

namespace rumo {

inline constexpr std::size_t kPadRecipients = 41;

class PadRecipients {
 public:
  // The ID behind "#ID=", cut to 80 bytes; past the 41st, none is taken.
  void Add(std::string_view id) {
    if (count_ < ids_.size()) ids_[count_++] = id;
  }
  [[nodiscard]] std::span<const ShortString<80>> Ids() const { return std::span(ids_).first(count_); }

 private:
  std::array<ShortString<80>, kPadRecipients> ids_{};
  std::size_t count_ = 0;
};

}  // namespace rumo
