// Bytes as a log of each kind through the digest's readers and onto its page,
// and through the escape alone: the page and the escape are valid UTF-8, and
// no host byte becomes markup. The first byte chooses the log's name.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "digest/digest_builder.h"
#include "digest/digest_page.h"
#include "digest/html_text.h"

namespace {

// Well-formed UTF-8 without the C0 controls HTML forbids (tab and LF allowed).
bool CleanUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) return false;
      ++i;
      continue;
    }
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      n = 2;
      cp = c & 0x1FU;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 3;
      cp = c & 0x0FU;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 4;
      cp = c & 0x07U;
    } else {
      return false;
    }
    if (i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const auto t = static_cast<std::uint8_t>(text[i + k]);
      if ((t & 0xC0U) != 0x80U) return false;
      cp = (cp << 6U) | (t & 0x3FU);
    }
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || (cp >= 0x80 && cp < 0xA0))
      return false;
    i += n;
  }
  return true;
}

constexpr std::array<std::string_view, 12> kNames = {
    "PCSOFT/PCSOF_01",
    "PCSOFT/PCSOF%31",
    "TETSU~01",
    "DENGON/DENGO~T",
    "CLUB/K0001$C",
    "MAIL",
    "BILL",
    "NEWS",
    "TELFEE.TEL",
    "UPDOWN.LOG",
    "PCSOFT.TXT",
    "PCSOFT/PCSOF~B",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::string escaped = rumo::HtmlEscape(bytes);
  if (!CleanUtf8(escaped) || escaped.find_first_of("<>\"'") != std::string::npos) std::abort();
  if (!CleanUtf8(rumo::HostHtml(bytes))) std::abort();

  const std::string name(kNames[data[0] % kNames.size()]);
  const auto structureOf = [](std::string_view) -> std::optional<rumo::ServiceStructure> {
    rumo::ServiceStructure s;
    s.title = "(PCSOFT)";
    return s;
  };
  const rumo::Digest digest = rumo::BuildDigest({{.path = name, .bytes = std::string(bytes)}}, structureOf);
  const std::string page = rumo::DigestPage(digest, {.heading = "fuzz", .downloads = "../DOWN/"});
  if (!CleanUtf8(page) || page.find("<script") != std::string::npos || page.find("<x") != std::string::npos) {
    std::abort();
  }
  return 0;
}
