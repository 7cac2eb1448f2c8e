// ShortString<N>: the program's string type, a length byte (0..N) and N
// bytes of Shift-JIS text, as held in memory and in every record field.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rumo {

template <std::size_t N>
class ShortString {
  static_assert(N >= 1 && N <= 255, "a length byte holds at most 255");

 public:
  static constexpr std::size_t kCapacity = N;
  // Size of the field in a record: the length byte and the character bytes.
  static constexpr std::size_t kStoredSize = N + 1;

  constexpr ShortString() { bytes_.fill(0); }
  // Cut at capacity, as an assignment to a short string is.
  ShortString(std::string_view text) {
    bytes_.fill(0);
    Assign(text);
  }  // NOLINT(google-explicit-constructor)
  ShortString(const char* text)
      : ShortString(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
  ShortString(const std::string& text)
      : ShortString(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)

  template <std::size_t M>
  ShortString(const ShortString<M>& other)
      : ShortString(other.View()) {}  // NOLINT(google-explicit-constructor)

  // Assigning text changes the length and the bytes it covers; the bytes
  // behind it stay, as in a stored record (one semantics for = and Assign).
  ShortString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  ShortString& operator=(const char* text) {
    Assign(text);
    return *this;
  }
  ShortString& operator=(const std::string& text) {
    Assign(text);
    return *this;
  }
  template <std::size_t M>
  requires(M != N) ShortString& operator=(const ShortString<M>& other) {
    Assign(other.View());
    return *this;
  }
  ShortString(const ShortString&) = default;
  ShortString& operator=(const ShortString&) = default;

  void Assign(std::string_view text) {
    length_ = static_cast<std::uint8_t>(std::min(text.size(), N));
    std::copy_n(Bytes(text), length_, bytes_.begin());
  }

  // Appends as much of text as fits; the rest is cut.
  ShortString& Append(std::string_view text) {
    const std::size_t room = N - length_;
    const std::size_t n = std::min(room, text.size());
    std::copy_n(Bytes(text), n, bytes_.begin() + length_);
    length_ = static_cast<std::uint8_t>(length_ + n);
    return *this;
  }
  ShortString& Append(char c) { return Append(std::string_view(&c, 1)); }

  ShortString& operator+=(std::string_view text) { return Append(text); }
  ShortString& operator+=(char c) { return Append(c); }

  // The unused bytes behind the length become blanks: how the program fills
  // a string field before it stores a value in a new record.
  void FillBlanks() { std::fill(bytes_.begin() + length_, bytes_.end(), ' '); }

  void Clear() { length_ = 0; }
  void Truncate(std::size_t length) {
    length_ = static_cast<std::uint8_t>(std::min<std::size_t>(length, length_));
  }

  [[nodiscard]] std::size_t Length() const { return length_; }
  [[nodiscard]] bool Empty() const { return length_ == 0; }
  [[nodiscard]] std::string_view View() const {
    return {reinterpret_cast<const char*>(bytes_.data()), length_};
  }
  [[nodiscard]] std::string Str() const { return std::string(View()); }
  // Byte i, counted from 0; only bytes below Length() are part of the value.
  [[nodiscard]] std::uint8_t operator[](std::size_t i) const { return bytes_[i]; }

  // Field layout: length byte then all N character bytes, including those
  // behind the length, so that records round-trip byte for byte.
  void Store(std::span<std::uint8_t, kStoredSize> out) const {
    out[0] = length_;
    std::copy(bytes_.begin(), bytes_.end(), out.begin() + 1);
  }
  // A stored length above the capacity reads as the capacity.
  static ShortString Load(std::span<const std::uint8_t, kStoredSize> in) {
    ShortString s;
    s.length_ = std::min<std::uint8_t>(in[0], static_cast<std::uint8_t>(N));
    std::copy(in.begin() + 1, in.end(), s.bytes_.begin());
    return s;
  }

  // Values compare as their bytes, as unsigned bytes.
  friend bool operator==(const ShortString& a, const ShortString& b) { return a.View() == b.View(); }
  friend bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }
  friend auto operator<=>(const ShortString& a, const ShortString& b) {
    return std::lexicographical_compare_three_way(a.bytes_.begin(), a.bytes_.begin() + a.length_,
                                                  b.bytes_.begin(), b.bytes_.begin() + b.length_);
  }

 private:
  // The text as the bytes it is stored as, so that copies of it are block copies.
  static const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
  }

  std::uint8_t length_ = 0;
  std::array<std::uint8_t, N> bytes_{};
};

// The working string of most routines.
using String255 = ShortString<255>;

}  // namespace rumo
