// The progress of a transfer as the window shows it, from the blocks done
// and the file's size; a file shorter than a block shows 100 % once its one
// block is done.
#pragma once

#include <cstdint>

namespace rumo {

struct TransferProgress {
  std::uint32_t blocks = 0;  // data blocks sent or taken
  std::uint32_t bytes = 0;   // file bytes they carry, at most the size
  int percent = 0;           // 0..100
  int bar = 0;               // "O" characters of the ten-character bar
};

[[nodiscard]] TransferProgress ProgressAfter(std::uint32_t blocks, std::uint32_t size);

}  // namespace rumo
