#!/usr/bin/env bash
# An external command from rumo's terminal on a real terminal: with a fake
# tool set as the first external command in RUMO.CFG, F3 and Return run it
# through /bin/sh with its arguments as the shell splits them, the screen and
# the function-key labels come back afterwards, and F10 then "y" quits with
# exit code 0.
# Usage: external_command_e2e_test.sh PATH_TO_RUMO. Exit 77 (skipped) without tmux.
set -euo pipefail

session="rumo-ext-e2e"
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh"
cat >"$work/tool.sh" <<TOOL
#!/bin/sh
printf '%s\n' "\$@" > "$work/args"
TOOL
chmod +x "$work/tool.sh"
# F10 with the line down, answered "y".
quit() {
  keys F10
  wait_for '終了しますか'
  keys y
}

# A first run makes the record files; ESC leaves its welcome screen.
keys "RUMO=$work/home $work/bin/rumo; echo rumo-ended \$?" Enter
wait_for '快適な通信'
keys Escape
wait_gone '快適な通信'
quit
wait_for 'rumo-ended 0'
keys clear Enter
wait_gone 'rumo-ended'

# externalTool[0]: a length byte and the command text at offset 1163.
tool="$work/tool.sh one 'two words'"
((${#tool} <= 80)) || fail "the tool's path is too long for the field"
printf "\\x$(printf %02x ${#tool})%s" "$tool" |
  dd of="$work/bin/RUMO.CFG" bs=1 seek=1163 conv=notrunc status=none

keys "RUMO=$work/home $work/bin/rumo; echo rumo-ended \$?" Enter
wait_for 'Ver 0\.31'
keys F3
wait_for '1:'"$work"
keys Enter
wait_for_file "$work/args" "the external command did not run"
[[ $(cat "$work/args") == $'one\ntwo words' ]] || fail "the tool got the arguments: $(cat "$work/args")"

# The program has the terminal again and waits for a key: the labels and the
# title are back, the menu gone.
rumo_waits
screen=$(pane)
[[ $(sed -n 1p <<<"$screen") == *"Ver 0.31"* ]] || fail "the title is not back on the first row"
keyRow=$(sed -n 25p <<<"$screen")
[[ $keyRow == *"切断"* && $keyRow == *"外部"* && $keyRow == *"終了"* ]] || fail "the function-key labels are not back"
grep -qF "1:$work" <<<"$screen" && fail "the menu is still shown"

quit
wait_for 'rumo-ended 0'
echo "PASS"
