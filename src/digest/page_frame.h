// The frame every digest page shares: a self-contained UTF-8 document with
// its style inline, laid out for a phone, with no script and nothing fetched.
#pragma once

#include <string>
#include <string_view>

namespace rumo {

// The document up to the opening of its body; title is escaped HTML.
[[nodiscard]] std::string PageStart(std::string_view title);
[[nodiscard]] std::string PageEnd();

}  // namespace rumo
