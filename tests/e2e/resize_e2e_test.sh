#!/usr/bin/env bash
# rumo in a tmux window that is resized while it runs: smaller than 80 x 25
# the pane shows the size notice, and back at 80 x 25 the whole screen
# (title row and function-key row) is there again.
# Usage: resize_e2e_test.sh PATH_TO_RUMO. Exit 77 (skipped) without tmux.
set -euo pipefail

session="rumo-resize-e2e"
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh"

keys "RUMO=$work/home $work/bin/rumo; echo rumo-ended \$?" Enter
wait_for 'Ver 0\.31'
tmux -S "$socket" resize-window -t "$session" -x 60 -y 20
wait_for 'RUMO needs 80 x 25; this terminal is 60 x 20'
tmux -S "$socket" resize-window -t "$session" -x 80 -y 25
redrawn() {
  screen=$(pane)
  [[ $(sed -n 25p <<<"$screen") == *"終了"* ]] && ! grep -q 'RUMO needs' <<<"$screen"
}
within "$patience" redrawn || true
[[ $(sed -n 1p <<<"$screen") == *"Ver 0.31"* ]] || fail "the title is not on the first row"
[[ $(sed -n 25p <<<"$screen") == *"終了"* ]] || fail "the function-key labels are not on row 25"
grep -q 'RUMO needs 80 x 25' <<<"$screen" && fail "the notice is still shown"
echo "PASS"
