// Field-by-field record serialization: each record lists its fields once,
// with their offsets, in a MapFields function; the same list writes, reads
// and (at compile time) checks that the offsets are contiguous and the size
// is the file's record size. Integers are little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "config/dos_date_time.h"
#include "platform/utilities/short_string.h"

namespace rumo {

// Bytes a field takes in a record. A trait's constant is named value, as the
// standard library's are.
// NOLINTBEGIN(readability-identifier-naming)
template <typename T>
struct StoredSizeOf;
template <>
struct StoredSizeOf<std::uint8_t> {
  static constexpr std::size_t value = 1;
};
template <>
struct StoredSizeOf<std::uint16_t> {
  static constexpr std::size_t value = 2;
};
template <>
struct StoredSizeOf<std::uint32_t> {
  static constexpr std::size_t value = 4;
};
template <>
struct StoredSizeOf<std::uint64_t> {
  static constexpr std::size_t value = 8;
};
template <>
struct StoredSizeOf<DosDateTime> {
  static constexpr std::size_t value = 4;
};
template <std::size_t N>
struct StoredSizeOf<ShortString<N>> {
  static constexpr std::size_t value = N + 1;
};
template <typename T, std::size_t K>
struct StoredSizeOf<std::array<T, K>> {
  static constexpr std::size_t value = K * StoredSizeOf<T>::value;
};
// NOLINTEND(readability-identifier-naming)
template <typename T>
inline constexpr std::size_t kStoredSize = StoredSizeOf<T>::value;

// Writes fields into a record buffer.
class RecordWriter {
 public:
  explicit RecordWriter(std::span<std::uint8_t> out) : out_(out) {}

  void Field(std::size_t offset, const std::uint8_t& v) { out_[offset] = v; }
  void Field(std::size_t offset, const std::uint16_t& v) {
    out_[offset] = static_cast<std::uint8_t>(v);
    out_[offset + 1] = static_cast<std::uint8_t>(v >> 8);
  }
  void Field(std::size_t offset, const std::uint32_t& v) {
    Field(offset, static_cast<std::uint16_t>(v));
    Field(offset + 2, static_cast<std::uint16_t>(v >> 16));
  }
  void Field(std::size_t offset, const std::uint64_t& v) {
    Field(offset, static_cast<std::uint32_t>(v));
    Field(offset + 4, static_cast<std::uint32_t>(v >> 32));
  }
  void Field(std::size_t offset, const DosDateTime& v) {
    Field(offset, v.time);
    Field(offset + 2, v.date);
  }
  template <std::size_t N>
  void Field(std::size_t offset, const ShortString<N>& v) {
    v.Store(out_.subspan(offset).template first<N + 1>());
  }
  template <typename T, std::size_t K>
  void Field(std::size_t offset, const std::array<T, K>& v) {
    for (std::size_t i = 0; i < K; ++i) Field(offset + i * kStoredSize<T>, v[i]);
  }

 private:
  std::span<std::uint8_t> out_;
};

// Reads fields from a record buffer.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> in) : in_(in) {}

  void Field(std::size_t offset, std::uint8_t& v) { v = in_[offset]; }
  void Field(std::size_t offset, std::uint16_t& v) {
    v = static_cast<std::uint16_t>(in_[offset] | (in_[offset + 1] << 8));
  }
  void Field(std::size_t offset, std::uint32_t& v) {
    std::uint16_t low = 0;
    std::uint16_t high = 0;
    Field(offset, low);
    Field(offset + 2, high);
    v = low | (static_cast<std::uint32_t>(high) << 16);
  }
  void Field(std::size_t offset, std::uint64_t& v) {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    Field(offset, low);
    Field(offset + 4, high);
    v = low | (static_cast<std::uint64_t>(high) << 32);
  }
  void Field(std::size_t offset, DosDateTime& v) {
    Field(offset, v.time);
    Field(offset + 2, v.date);
  }
  template <std::size_t N>
  void Field(std::size_t offset, ShortString<N>& v) {
    v = ShortString<N>::Load(in_.subspan(offset).template first<N + 1>());
  }
  template <typename T, std::size_t K>
  void Field(std::size_t offset, std::array<T, K>& v) {
    for (std::size_t i = 0; i < K; ++i) Field(offset + i * kStoredSize<T>, v[i]);
  }

 private:
  std::span<const std::uint8_t> in_;
};

// Walks a field list at compile time: every field must start where the
// previous one ended; the end is the record size.
class LayoutCheck {
 public:
  template <typename T>
  constexpr void Field(std::size_t offset, const T&) {
    if (offset != end_) contiguous_ = false;
    end_ = offset + kStoredSize<T>;
  }
  [[nodiscard]] constexpr std::size_t CheckedSize() const { return contiguous_ ? end_ : 0; }

 private:
  std::size_t end_ = 0;
  bool contiguous_ = true;
};

// The record size that a record's field list adds up to, 0 if it has a gap
// or an overlap.
template <typename Record>
constexpr std::size_t CheckedRecordSize() {
  Record record{};
  LayoutCheck check;
  MapFields(check, record);
  return check.CheckedSize();
}

template <typename Record>
using RecordBytes = std::array<std::uint8_t, Record::kSize>;

template <typename Record>
RecordBytes<Record> Serialize(const Record& record) {
  RecordBytes<Record> bytes{};
  RecordWriter writer(bytes);
  MapFields(writer, record);
  return bytes;
}

template <typename Record>
Record Deserialize(std::span<const std::uint8_t, Record::kSize> bytes) {
  Record record{};
  RecordReader reader(bytes);
  MapFields(reader, record);
  return record;
}

}  // namespace rumo
