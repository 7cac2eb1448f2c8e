// The 32 MiB flood of host text that the reception benchmarks take, the test
// that a file holds it whole, and the rate it was taken at.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include "host_text.h"

namespace rumo {

inline const std::string& Flood() {
  static const std::string text = MakeHostText(std::size_t{32} * 1024 * 1024);
  return text;
}

// The flood arrived whole; the file may hold other lines around it.
inline bool HoldsFlood(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string file(std::filesystem::file_size(path), '\0');
  in.read(file.data(), static_cast<std::streamsize>(file.size()));
  return file.find(Flood()) != std::string::npos;
}

inline double MebibytesPerSecond(std::size_t bytes, std::chrono::steady_clock::duration elapsed) {
  constexpr double kMebibyte = 1024.0 * 1024.0;
  return static_cast<double>(bytes) / kMebibyte / std::chrono::duration<double>(elapsed).count();
}

}  // namespace rumo
