#!/usr/bin/env bash
# The digest of the demo patrol in a real browser: the in-process demo patrol
# test keeps its home, headless Chromium opens the page it wrote, the DOM it
# dumps must hold the page's text and links, and a phone-sized screenshot is
# written to SCREENSHOT.
# Usage: digest_browser_e2e_test.sh DEMO_DIGEST_TESTS SCREENSHOT.
# Exit 77 (skipped) when Chromium is not installed.
set -euo pipefail

demo_tests=$1
screenshot=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=headless_chromium.sh
source "$(dirname "$0")/headless_chromium.sh"
if [[ -z $chromium ]]; then
  echo "SKIP: Chromium is not installed (apt-get install chromium)"
  exit 77
fi

fail() {
  echo "FAIL: $1"
  exit 1
}

RUMO_KEEP_DIGEST="$work/home" "$demo_tests" --gtest_filter='DemoPatrolDigest.ThePage*' >"$work/demo.out" 2>&1 ||
  { cat "$work/demo.out"; fail "the demo patrol's digest test failed"; }
pages=("$work"/home/DIGEST/1995*.html)
[[ ${#pages[@]} == 1 && -f ${pages[0]} ]] || fail "the patrol left no single digest page: ${pages[*]}"
page=${pages[0]}

chromium_run --dump-dom "file://$page" >"$work/dom.html" || fail "Chromium could not open $page"
# Each row: text the page's DOM must hold.
while IFS= read -r wanted; do
  grep -qF -- "$wanted" "$work/dom.html" || fail "the page does not show: $wanted"
done <<'WANTED'
<h1>RUMO ダイジェスト</h1>
<h2>パソコン通信ソフト研究会</h2>
<h3>フォーラム 1 自動巡回ソフト</h3>
ＰＡＤから
巡回の最初にＰＡＤで書き込みました。
<h2>鉄道写真館</h2>
議事録のファイル
<a href="../DOWN/GIJIROKU.TXT">GIJIROKU.TXT</a>
<h2>課金情報</h2>
<h2>通信記録</h2>
WANTED
if grep -qi '<script' "$work/dom.html"; then fail "the page's DOM holds a script"; fi

chromium_run --dump-dom "file://$work/home/DIGEST/index.html" >"$work/index.html" || fail "no index"
grep -qF "<a href=\"${page##*/}\">1995/03/04 09:" "$work/index.html" || fail "the index does not list ${page##*/}"

rm -f "$work/digest.png"
chromium_run --screenshot="$work/digest.png" --window-size=412,1400 --hide-scrollbars "file://$page" \
  >"$work/screenshot.out" || fail "Chromium took no screenshot"
[[ $(head -c 8 "$work/digest.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
  fail "the screenshot is no PNG"
mkdir -p "$(dirname "$screenshot")"
cp "$work/digest.png" "$screenshot"
echo "PASS: $screenshot"
