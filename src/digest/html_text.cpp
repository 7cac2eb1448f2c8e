// The escapes work on bytes: a UTF-8 sequence is passed on whole when it is
// well formed, so that the output is always valid UTF-8.
#include "digest/html_text.h"

#include <array>
#include <cstdint>

#include "platform/utilities/sjis_text.h"

namespace rumo {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i);
  std::size_t length = 0;
  // The lead byte narrows only the second byte's range, to shut out overlong forms, surrogates and
  // values above U+10FFFF. So E0 80 80 is refused, as E0 needs A0 or more next.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Has to come before the reads below, which would otherwise run past the end on a sequence cut
  // short.
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::string HtmlEscape(std::string_view utf8) {
  std::string out;
  // Room for a few references; the string still grows when the text needs more.
  out.reserve(utf8.size() + utf8.size() / 8);
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto c = static_cast<std::uint8_t>(utf8[i]);
    if (c >= 0x80) {
      const std::size_t length = Utf8SequenceAt(utf8, i);
      // C1 controls (U+0080..U+009F) are forbidden in HTML text as well.
      const bool c1 = length == 2 && c == 0xC2 && static_cast<std::uint8_t>(utf8[i + 1]) < 0xA0;
      if (length == 0 || c1) {
        out += kReplacement;
        // A malformed sequence costs one byte only, so reading resumes at the very next one: E3
        // followed by "A" gives U+FFFD and "A". A C1 control is well formed and is skipped whole,
        // giving one U+FFFD, not two.
        i += length == 0 ? 1 : length;
      } else {
        out.append(utf8.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\t':
      case '\n': out += static_cast<char>(c); break;
      default:
        // CR lands here too and is replaced, so line ends must be taken off or turned into LF
        // before the call.
        if (c < 0x20 || c == 0x7F) {
          out += kReplacement;
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  return out;
}

// The conversion must come first: HtmlEscape reads bytes from 0x80 up as UTF-8 and would replace
// most Shift-JIS characters.
std::string HostHtml(std::string_view sjis) { return HtmlEscape(SjisToUtf8(sjis)); }

std::string UrlPath(std::string_view path) {
  static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string out;
  for (const char ch : path) {
    // Unsigned, because a char may be signed and a negative value would index outside kHex below.
    const auto c = static_cast<std::uint8_t>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    // "%" is not among the kept bytes, so it becomes "%25" and a path must be passed through only
    // once.
    if (unreserved) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace rumo
