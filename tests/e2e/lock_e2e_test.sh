#!/usr/bin/env bash
# Two runs in one home: while rumo runs in a tmux pane, a second start on the
# same configuration folder names the first one's process, ends with a
# non-zero code and leaves the running one's screen alone.
# Usage: lock_e2e_test.sh PATH_TO_RUMO. Exit 77 (skipped) without tmux.
set -euo pipefail

session="rumo-lock-e2e"
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh"

keys "RUMO=$work/home $work/bin/rumo; echo rumo-ended \$?" Enter
wait_for 'Ver 0\.31'
first=$(pgrep -f "^$work/bin/rumo\$" | head -1)
[[ -n $first ]] || fail "the first rumo is not running"

set +e
RUMO=$work/home "$work/bin/rumo" </dev/null >"$work/second.out" 2>&1
code=$?
set -e
[[ $code -ne 0 ]] || fail "the second rumo ended with exit code 0"
grep -q "is in use by process $first" "$work/second.out" ||
  fail "the second rumo did not name process $first: $(cat "$work/second.out")"
pane | grep -q 'Ver 0\.31' || fail "the first rumo's screen is gone"
kill -0 "$first" || fail "the first rumo has ended"
echo "PASS"
