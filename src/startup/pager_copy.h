// The pager fallback's copy of a log: the Shift-JIS lines converted to UTF-8
// for the user's terminal, in a private temp file that lives for one run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rumo {

// Shift-JIS text as the pager shows it: UTF-8 (a byte that is no character
// as U+FFFD), each CR LF as LF.
[[nodiscard]] std::string PagerText(std::string_view sjis);

// A temp file ($TMPDIR, else /tmp; mode 0600) holding the log as PagerText
// gives it, converted a block at a time; removed when the copy goes. Empty
// when the log cannot be read or the copy not written.
class PagerCopy {
 public:
  static std::optional<PagerCopy> Make(const std::string& logPath);
  PagerCopy(PagerCopy&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  PagerCopy& operator=(PagerCopy&&) = delete;
  PagerCopy(const PagerCopy&) = delete;
  PagerCopy& operator=(const PagerCopy&) = delete;
  ~PagerCopy();

  [[nodiscard]] const std::string& Path() const { return path_; }

 private:
  explicit PagerCopy(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

}  // namespace rumo
