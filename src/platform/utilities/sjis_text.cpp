#include "platform/utilities/sjis_text.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>

namespace rumo {
namespace {

// One iconv descriptor for a direction, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    // (iconv_t)-1 is how iconv_open reports failure.
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
      std::fprintf(stderr, "rumo: the C library has no %s to %s conversion\n", from, to);
      std::exit(1);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts text; on an invalid or incomplete sequence calls onBad, which
  // may append a replacement and skip the byte (true) or give up (false).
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
        if (!onBad(out)) return std::nullopt;
        ++in;
        --inLeft;
      }
    }
    return out;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::optional<std::string> Utf8ToSjis(std::string_view utf8) {
  static Converter toSjis("CP932", "UTF-8");
  return toSjis.Run(utf8, [](std::string&) { return false; });
}

std::string Sjis(std::string_view utf8) {
  std::optional<std::string> sjis = Utf8ToSjis(utf8);
  if (!sjis) throw std::logic_error("text not representable in Shift-JIS: " + std::string(utf8));
  return std::move(*sjis);
}

std::string SjisToUtf8(std::string_view sjis) {
  static Converter toUtf8("UTF-8", "CP932");
  return *toUtf8.Run(sjis, [](std::string& out) {
    out += "\xEF\xBF\xBD";
    return true;
  });
}

std::string SjisToPlainUtf8(std::string_view sjis) {
  std::string text = SjisToUtf8(sjis);
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = ' ';
  }
  return text;
}

}  // namespace rumo
