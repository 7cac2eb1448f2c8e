// The receiver's reading of block numbers.
#include "quickvan/protocol/block_numbering.h"

namespace rumo {
namespace {

constexpr std::uint8_t SkipZeroNumber(std::uint32_t n) {
  // Counts 1 to 255, then 1 again: 255 gives 254 % 255 + 1 = 255, 256 gives 0 + 1 = 1.
  return n == 0 ? 0 : static_cast<std::uint8_t>((n - 1) % 255 + 1);
}

}  // namespace

bool BlockNumbering::Matches(std::uint32_t n, std::uint8_t wire) const {
  const bool modulo = wire == SentBlockNumber(n);
  const bool skipZero = wire == SkipZeroNumber(n);
  switch (scheme) {
    case Scheme::kModulo256: return modulo;
    case Scheme::kSkipZero: return skipZero;
    case Scheme::kUnsettled: break;
  }
  return modulo || skipZero;
}

void BlockNumbering::Take(std::uint32_t n, std::uint8_t wire) {
  if (scheme != Scheme::kUnsettled || n < 256) return;
  // Relies on Matches having accepted wire: block 256 then carries either 0 (modulo) or 1 (zero
  // skipped).
  scheme = wire == SentBlockNumber(n) ? Scheme::kModulo256 : Scheme::kSkipZero;
}

}  // namespace rumo
