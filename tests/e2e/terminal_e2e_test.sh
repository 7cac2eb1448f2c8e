#!/usr/bin/env bash
# rumo on a real terminal: in an 80 x 25 tmux pane it shows its title row, the
# function-key labels, kanji and a frame; F10 ends it and the shell gets its
# terminal back (echo and canonical input on again).
# Usage: terminal_e2e_test.sh PATH_TO_RUMO. Exit 77 (skipped) without tmux.
set -euo pipefail

session="rumo-e2e"
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh"

keys "stty -a > $work/stty.before; RUMO=$work/home $work/bin/rumo; echo rumo-ended \$?; stty -a > $work/stty.after" Enter

wait_for 'Ver 0\.31'
# A first run greets with the welcome screen, in a frame, until ESC.
wait_for '[┌┐└┘─│]'
wait_for '快適な通信'
screen=$(pane)
[[ $(sed -n 1p <<<"$screen") == *"Ver 0.31"* ]] || fail "the title is not on the first row"
keyRow=$(sed -n 25p <<<"$screen")
[[ $keyRow == *"切断"* && $keyRow == *"終了"* && $keyRow == *"ﾒﾆｭｰ"* ]] || fail "the function-key labels are not on row 25"
grep -q '[┌┐└┘─│]' <<<"$screen" || fail "no frame is drawn"

keys Escape
wait_gone '快適な通信'
keys F10
wait_for '終了しますか'
keys y
wait_for 'rumo-ended 0'
wait_for_file "$work/stty.after" "the shell noted no terminal mode after rumo"
grep -qE '(^| )echo( |$)' "$work/stty.after" || fail "echo is still off after rumo"
grep -qE '(^| )icanon( |$)' "$work/stty.after" || fail "canonical input is still off after rumo"
diff <(tr ' ' '\n' <"$work/stty.before" | sort) <(tr ' ' '\n' <"$work/stty.after" | sort) >/dev/null ||
  fail "the terminal's mode differs from before rumo"
echo "PASS"
