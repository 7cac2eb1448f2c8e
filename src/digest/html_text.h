// Text into the digest's HTML: every byte of host text escaped, and paths
// made into link targets that name only what they spell.
#pragma once

#include <string>
#include <string_view>

namespace rumo {

// UTF-8 as HTML text and attribute values: & < > " ' become references, and
// the control characters HTML forbids (all but tab and LF) and bytes that are
// no UTF-8 become U+FFFD.
[[nodiscard]] std::string HtmlEscape(std::string_view utf8);

// Shift-JIS host or log text as escaped UTF-8; a half character becomes U+FFFD.
[[nodiscard]] std::string HostHtml(std::string_view sjis);

// A relative path as a URL path: every byte but the unreserved ones and "/"
// percent-encoded, so that no part of it reads as a scheme, query or fragment.
[[nodiscard]] std::string UrlPath(std::string_view path);

}  // namespace rumo
