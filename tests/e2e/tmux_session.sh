# Shared by the end-to-end scripts: a copy of rumo, a clean 80 x 25 tmux
# pane to run it in, and the helpers that drive it. Source it with the rumo
# path in $1 and a session name in $session; it skips (exit 77) without tmux.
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
# Starts the vanhost program $2 with the data file $1 on a free port, its transcript in
# $work/vanhost.log; sets $port and stops the host when the script ends.
start_vanhost() {
  "$2" --port 0 --data "$1" --transcript "$work/vanhost.log" >"$work/vanhost.out" 2>&1 &
  host_pid=$!
  trap 'kill $host_pid 2>/dev/null || true; cleanup' EXIT
  for _ in $(seq 50); do grep -q listening "$work/vanhost.out" && break; sleep 0.1; done
  port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/vanhost.out")
  [[ -n $port ]] || { cat "$work/vanhost.out"; exit 1; }
}
# The scripts that take "RUMO VANHOST VANHOST_DEMO_HOME DEMO_JSON": vanhost with
# the demo data, and a demo home in $work/bin whose access point 1 dials it.
start_demo_host() {
  start_vanhost "$4" "$2"
  "$3" "$work/bin" "127.0.0.1:$port" RUM00002 wakaba >/dev/null
}
# Starts rumo in the pane with the demo home in $work/bin (RUMO names it) and
# makes an access-only call to access point 1 from F7.
call_access_point_1() {
  keys "RUMO=$work/bin $work/bin/rumo; echo rumo-ended \$?" Enter
  wait_for 'Ver 0\.31'
  keys F7
  wait_for 'アクセスのみ'
  keys Enter
  wait_for 'デモホスト'
  keys Enter
}
# Waits up to a minute for the file $1 to be written; fails with $2 if it never is.
wait_for_file() {
  for _ in $(seq 600); do [[ -s $1 ]] && return 0; sleep 0.1; done
  fail "$2"
}
# Quits rumo from the main screen once a call's end message has gone: F10,
# "y", and the shell's note of exit code 0.
quit_rumo() {
  for _ in $(seq 50); do pane | grep -q '回線が切断されました' || break; sleep 0.1; done
  keys F10
  wait_for '終了しますか'
  keys y
  wait_for 'rumo-ended 0'
}
# Sends a space-separated list of tmux key names ("-" for none), one at a time.
press_each() {
  [[ $1 == - ]] && return 0
  local key
  for key in $1; do
    keys "$key"
    sleep 0.15
  done
}
# Waits up to five seconds for the main screen: the function-key row, and no
# frame left in the terminal area (rows 1 to 23).
main_screen_back() {
  local keyRow='切断 +設定 +外部 +閲覧 +DOS +PAD編 +ﾒﾆｭｰ +Tran +支援 +終了'
  for _ in $(seq 50); do
    if ! pane | sed -n 2,24p | grep -q '[┌┐└┘]' && pane | sed -n 25p | grep -qE "$keyRow"; then return 0; fi
    sleep 0.1
  done
  return 1
}
# Waits up to ten seconds for the pane, its rows joined, to match a regular
# expression (one expression can then follow the rows of a frame); fails
# with $2, if given, when it never does.
wait_for_rows() {
  for _ in $(seq 100); do
    if pane | tr -d '\n' | grep -qE "$1"; then return 0; fi
    sleep 0.1
  done
  fail "${2:-the pane never showed /$1/}"
}
fail() {
  echo "FAIL: $1; the pane shows:"
  pane
  exit 1
}
