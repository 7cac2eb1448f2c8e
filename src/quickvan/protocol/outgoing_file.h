// What the sender announces of the file it sends: the name and size DOS
// reports and the file's time stamp.
#pragma once

#include <cstdint>
#include <string>

namespace rumo {

struct FileStamp {
  int year = 1980;  // four digits
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

struct OutgoingFile {
  std::string name;  // name and extension with its dot, at most 12 bytes are sent
  std::uint32_t size = 0;
  FileStamp stamp;
};

}  // namespace rumo
