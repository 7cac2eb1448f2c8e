// A file being received: written into a temporary file of the DOWN
// directory and put under its own name only once the transfer is complete,
// so that a failed or stopped reception neither destroys a file of that
// name nor leaves a partial one behind. A way out of the process removes
// the temporary too; the ones a killed process left are removed at the next
// start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rumo {

class ReceivedFile {
 public:
  ReceivedFile() = default;
  // An unkept temporary file is removed.
  ~ReceivedFile();
  ReceivedFile(const ReceivedFile&) = delete;
  ReceivedFile& operator=(const ReceivedFile&) = delete;

  // A new temporary file in dir (ending in "/"); false when none can be made.
  [[nodiscard]] bool Create(const std::string& dir);
  [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
  // A failure to write ends the program with the run-time error report.
  void Append(std::string_view bytes);
  void Cut(std::uint64_t length);
  // Closes the file and moves it to dir + name, replacing a file there;
  // false (and the temporary file removed) when the name cannot be taken.
  [[nodiscard]] bool Keep(const std::string& dir, const std::string& name);
  // Closes and removes the temporary file.
  void Discard();

 private:
  static void RemoveOnWayOut(void* file);

  int fd_ = -1;
  std::string tempPath_;
};

// Removes the temporaries of receptions that a killed process left in dir
// (ending in "/"), and nothing else.
void RemoveLeftTemporaries(const std::string& dir);

}  // namespace rumo
