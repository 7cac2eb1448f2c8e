// A fresh directory under the system's temp dir, removed with its contents.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace rumo::test {

class TempDir {
 public:
  // mkdtemp overwrites the six X in place and creates the directory, so the pattern needs a
  // writable buffer and cannot be a literal.
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rumo-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  // With a copy, two objects would remove the same directory, the first of them while the other
  // still used it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory with its trailing "/".
  [[nodiscard]] std::string Dir() const { return path_.string() + "/"; }
  [[nodiscard]] std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened gives an empty vector, just like an empty file.
inline std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace rumo::test
