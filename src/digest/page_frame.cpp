// The content security policy forbids scripts and every fetch, so that even
// a fault in the escaping could not make the page run or load anything.
#include "digest/page_frame.h"

namespace rumo {
namespace {

// The literals join into one string. The page allows both light and dark colour schemes, so the
// borders are greys with an alpha digit (#8888, #8886) that show on either background. A plain pre
// wraps long lines to fit a narrow screen, while pre.table keeps its columns and scrolls sideways.
constexpr std::string_view kStyle =
    ":root{color-scheme:light dark}"
    "body{margin:0 auto;max-width:48rem;padding:0 .8rem 2rem;font:16px/1.6 system-ui,sans-serif}"
    "header{border-bottom:2px solid #8888;margin-bottom:1rem}"
    "h1{font-size:1.4rem;margin:.8rem 0 0}"
    "header p{margin:0 0 .5rem}"
    "h2{font-size:1.2rem;border-bottom:1px solid #8888;margin:2rem 0 .5rem}"
    "h3{font-size:1.05rem;margin:1.2rem 0 .4rem}"
    "h4{font-size:1rem;margin:0}"
    "nav ul{padding-left:1.2rem;margin:.3rem 0}"
    "article{border:1px solid #8886;border-radius:.4rem;padding:.4rem .7rem;margin:.5rem 0}"
    ".meta{margin:0;color:#777;font-size:.85rem}"
    ".no{color:#777;font-weight:normal;margin-right:.4rem}"
    "pre{white-space:pre-wrap;overflow-wrap:anywhere;margin:.3rem 0 0;font:inherit}"
    "pre.table{font-family:monospace;font-size:.9rem;white-space:pre;overflow-x:auto}"
    "table{border-collapse:collapse;font-size:.95rem}"
    "th,td{padding:.2rem .6rem .2rem 0;text-align:left;border-bottom:1px solid #8886}"
    "ul.files{padding-left:1.2rem}"
    ".none{color:#777}";

}  // namespace

// Leaves the body open for the caller's content, which PageEnd must follow. The title goes in as
// it stands, so a raw "<" or "&" in it would be read as markup.
std::string PageStart(std::string_view title) {
  // Under default-src 'none' the style element applies only because style-src names
  // 'unsafe-inline'.
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src "
      "'unsafe-inline'\">\n"
      "<title>";
  page += title;
  page += "</title>\n<style>";
  page += kStyle;
  page += "</style>\n</head>\n<body>\n";
  return page;
}

// Closes the two elements that PageStart leaves open.
std::string PageEnd() { return "</body>\n</html>\n"; }

}  // namespace rumo
