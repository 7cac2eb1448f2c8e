# Shared by the end-to-end scripts: a copy of rumo and a clean 80 x 25 tmux
# pane to run it in. Source it with the rumo path in $1 and a session name in
# $session; it skips (exit 77) without tmux.
rumo=$(realpath "$1")
if ! command -v tmux >/dev/null; then
  echo "SKIP: tmux is not installed, so rumo cannot be run on a terminal here"
  exit 77
fi

work=$(mktemp -d)
socket="$work/tmux.socket"
cleanup() {
  tmux -S "$socket" kill-server 2>/dev/null || true
  # What the pane ran may still be writing its last files as it ends.
  for _ in 1 2 3 4 5; do
    rm -rf "$work" 2>/dev/null && return 0
    sleep 0.2
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The record files are made beside the program: a copy of its own keeps
# the build tree clean.
mkdir -p "$work/bin" "$work/home"
cp "$rumo" "$work/bin/rumo"

tmux -S "$socket" -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
  env -i HOME="$work/home" PATH=/usr/bin:/bin TERM=screen LANG=C.UTF-8 bash --norc --noprofile
tmux -S "$socket" set-option -t "$session" status off >/dev/null

pane() { tmux -S "$socket" capture-pane -p -t "$session"; }
keys() { tmux -S "$socket" send-keys -t "$session" "$@"; }
# Waits up to ten seconds for the pane to show text matching a regular expression.
wait_for() {
  for _ in $(seq 100); do
    if pane | grep -qE "$1"; then return 0; fi
    sleep 0.1
  done
  echo "FAIL: the pane never showed /$1/; it shows:"
  pane
  exit 1
}
fail() {
  echo "FAIL: $1; the pane shows:"
  pane
  exit 1
}
