// Where the values of a JSON text stand: the line of every JSON pointer, so
// that an error found after parsing can name its line as well as its path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rumo::host {

class JsonLines {
 public:
  // text must be valid JSON; it is read again here, with its positions.
  explicit JsonLines(std::string_view text);

  // The 1-based line of the value at pointer ("" is the whole text,
  // "/users/0/id" a field); 0 when no such value was read.
  [[nodiscard]] int LineOf(const std::string& pointer) const;
  // The 1-based line of a byte offset of the text.
  [[nodiscard]] int LineAt(std::size_t offset) const;

 private:
  std::vector<std::size_t> lineStarts_;
  std::unordered_map<std::string, int> lines_;
};

// A JSON pointer one step below parent.
[[nodiscard]] std::string PointerTo(const std::string& parent, std::string_view key);
[[nodiscard]] std::string PointerTo(const std::string& parent, std::size_t index);

}  // namespace rumo::host
