// A file of one run of the program alone: made owner-only in $TMPDIR (else
// /tmp), removed when the object goes (a log's copy for the pager, a mail
// body being written).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/utilities/unique_fd.h"

namespace rumo {

class PrivateTempFile {
 public:
  // A new empty file named prefix + six characters of mkostemp; fd gets it
  // open for writing. Nothing when it cannot be made.
  static std::optional<PrivateTempFile> Create(std::string_view prefix, UniqueFd& fd);

  PrivateTempFile(PrivateTempFile&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  PrivateTempFile& operator=(PrivateTempFile&&) = delete;
  PrivateTempFile(const PrivateTempFile&) = delete;
  PrivateTempFile& operator=(const PrivateTempFile&) = delete;
  ~PrivateTempFile();

  [[nodiscard]] const std::string& Path() const { return path_; }

 private:
  explicit PrivateTempFile(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

}  // namespace rumo
