// The positions come from a second, SAX pass over the text through an
// iterator that counts what the parser has read: at each value event the
// parser has just read the value's last byte (and at most one byte more).
#include "host/json_lines.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

namespace rumo::host {
namespace {

// Finds the line on which each value of a JSON text stands and keeps it by JSON pointer. The
// JsonLines constructor first collects the line starts, then runs the SAX parser through
// CountingIterator, which writes the number of bytes read into a counter shared with
// PositionRecorder. The recorder keeps a stack of the open containers, builds each value's pointer
// from it and turns the counter into a line with LineAt. The line starts must therefore be
// complete before the parse begins; LineOf is afterwards a plain lookup.
class CountingIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator() = default;
  CountingIterator(const char* at, const char* begin, std::size_t* read)
      : at_(at), begin_(begin), read_(read) {}

  reference operator*() const { return *at_; }
  // The count is set from the position, not incremented, so a copy that advances reports its own
  // place and no byte is counted twice.
  CountingIterator& operator++() {
    ++at_;
    *read_ = static_cast<std::size_t>(at_ - begin_);
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_ = nullptr;
  const char* begin_ = nullptr;
  std::size_t* read_ = nullptr;
};

class PositionRecorder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  PositionRecorder(std::string_view text, const std::size_t& read, const JsonLines& lines,
                   std::unordered_map<std::string, int>& out)
      : text_(text), read_(read), lines_(lines), out_(out) {}

  bool null() override { return Scalar(); }
  bool boolean(bool) override { return Scalar(); }
  bool number_integer(number_integer_t) override { return Scalar(); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(); }
  bool number_float(number_float_t, const string_t&) override { return Scalar(); }
  bool string(string_t&) override { return Scalar(); }
  bool binary(binary_t&) override { return Scalar(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& name) override {
    frames_.back().key = name;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  // False ends the parse; what was noted up to then stays in the map.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // One open container and the child now being read in it: key counts for an object, index for an
  // array.
  struct Frame {
    bool array = false;
    std::string key;
    std::size_t index = 0;
  };

  [[nodiscard]] std::string Pointer() const {
    std::string pointer;
    for (const Frame& frame : frames_) {
      pointer = frame.array ? PointerTo(pointer, frame.index) : PointerTo(pointer, frame.key);
    }
    return pointer;
  }
  // The line of the last byte read that is not white space: a number is
  // known only after the byte behind it has been read.
  void Note() {
    std::size_t end = std::min(read_, text_.size());
    while (end > 1 && std::string_view(" \t\r\n").find(text_[end - 1]) != std::string_view::npos) --end;
    // A key repeated within one object gives the same pointer, so the later value's line wins.
    out_[Pointer()] = lines_.LineAt(end == 0 ? 0 : end - 1);
  }
  void Advance() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
  }
  bool Scalar() {
    Note();
    Advance();
    return true;
  }
  // Noted before the push, so the container gets its own pointer and the line of its opening
  // bracket.
  bool Open(bool array) {
    Note();
    frames_.push_back(Frame{array, {}, 0});
    return true;
  }
  // The closed container was itself one element of its parent: in [[1,2],3] the pop and Advance
  // move the outer index to 1, so the 3 is found at "/1".
  bool Close() {
    frames_.pop_back();
    Advance();
    return true;
  }

  std::string_view text_;
  const std::size_t& read_;
  const JsonLines& lines_;
  std::unordered_map<std::string, int>& out_;
  std::vector<Frame> frames_;
};

}  // namespace

JsonLines::JsonLines(std::string_view text) {
  lineStarts_.push_back(0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') lineStarts_.push_back(i + 1);
  }
  std::size_t read = 0;
  PositionRecorder recorder(text, read, *this, lines_);
  const char* begin = text.data();
  nlohmann::json::sax_parse(CountingIterator(begin, begin, &read),
                            CountingIterator(begin + text.size(), begin, &read), &recorder);
}

int JsonLines::LineOf(const std::string& pointer) const {
  const auto found = lines_.find(pointer);
  return found == lines_.end() ? 0 : found->second;
}

int JsonLines::LineAt(std::size_t offset) const {
  const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
  return static_cast<int>(after - lineStarts_.begin());
}

// Escapes character by character, so an added "~" is not escaped again: the key "a/b" becomes
// "/a~1b".
std::string PointerTo(const std::string& parent, std::string_view key) {
  std::string pointer = parent + "/";
  for (const char c : key) {
    if (c == '~') {
      pointer += "~0";
    } else if (c == '/') {
      pointer += "~1";
    } else {
      pointer += c;
    }
  }
  return pointer;
}

std::string PointerTo(const std::string& parent, std::size_t index) {
  return parent + "/" + std::to_string(index);
}

}  // namespace rumo::host
