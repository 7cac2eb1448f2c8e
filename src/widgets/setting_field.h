// A record field as a settings row edits it: a text of fixed capacity, a
// byte or a word, reached through a reference into the record being edited.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "platform/utilities/short_string.h"
#include "widgets/char_bounds.h"

namespace rumo {

// A ShortString of any capacity; the text it is given is cut after its last
// whole character that fits, so no half character is ever stored.
class TextField {
 public:
  template <std::size_t N>
  explicit TextField(ShortString<N>& text)
      : object_(&text), capacity_(N), view_(&ViewOf<N>), assign_(&AssignTo<N>) {}

  [[nodiscard]] std::string_view View() const { return view_(object_); }
  [[nodiscard]] std::size_t Capacity() const { return capacity_; }
  void Assign(std::string_view text) const { assign_(object_, text.substr(0, CharStart(text, capacity_))); }

 private:
  template <std::size_t N>
  static std::string_view ViewOf(const void* object) {
    return static_cast<const ShortString<N>*>(object)->View();
  }
  template <std::size_t N>
  static void AssignTo(void* object, std::string_view text) {
    *static_cast<ShortString<N>*>(object) = text;
  }

  void* object_;
  std::size_t capacity_;
  std::string_view (*view_)(const void*);
  void (*assign_)(void*, std::string_view);
};

using SettingField = std::variant<TextField, std::uint8_t*, std::uint16_t*>;

// The value of a text of decimal digits alone (no sign, no blanks) when it
// lies in min .. max; anything else is refused.
[[nodiscard]] std::optional<std::uint32_t> DecimalInRange(std::string_view text, std::uint32_t min,
                                                          std::uint32_t max);

}  // namespace rumo
