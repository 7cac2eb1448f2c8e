// One iconv descriptor for one direction, opened on first use, and a run of
// text through it that the caller says what to do with at each bad byte.
#pragma once

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace rumo {

class IconvConverter {
 public:
  IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    // (iconv_t)-1 is how iconv_open reports failure.
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
      std::fprintf(stderr, "rumo: the C library has no %s to %s conversion\n", from, to);
      std::exit(1);
    }
  }
  ~IconvConverter() { iconv_close(cd_); }
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  // Converts text; at an invalid or incomplete sequence onBad(out, rest)
  // may append a replacement and give the bytes of rest to skip (at least
  // one), or 0 to give up (nothing comes back then).
  template <typename OnBad>
  std::optional<std::string> Run(std::string_view text, OnBad onBad) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(text.size() * 2);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    std::array<char, 256> buffer{};
    while (inLeft > 0) {
      char* outPtr = buffer.data();
      std::size_t outLeft = buffer.size();
      const std::size_t rc = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
      out.append(buffer.data(), static_cast<std::size_t>(outPtr - buffer.data()));
      if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
        const std::size_t skip = onBad(out, std::string_view(in, inLeft));
        if (skip == 0) return std::nullopt;
        in += skip;
        inLeft -= skip;
      }
    }
    return out;
  }

 private:
  iconv_t cd_;
};

}  // namespace rumo
