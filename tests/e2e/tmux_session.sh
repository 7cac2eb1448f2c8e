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

# How long any wait for rumo may take before the script fails: generous, for
# a loaded machine; every wait ends as soon as what it waits for is there.
patience=20

# Runs a command until it succeeds, for up to $1 seconds; false if it never
# does. It looks again every 5 ms for the first fifth of a second (a key is
# taken in that time), then every 50 ms, to leave the machine to rumo.
within() {
  local start now
  start=${EPOCHREALTIME//[!0-9]/}
  until "${@:2}"; do
    now=${EPOCHREALTIME//[!0-9]/}
    ((now - start < $1 * 1000000)) || return 1
    if ((now - start < 200000)); then sleep 0.005; else sleep 0.05; fi
  done
}

pane() { tmux -S "$socket" capture-pane -p -t "$session"; }
keys() { tmux -S "$socket" send-keys -t "$session" "$@"; }
fail() {
  echo "FAIL: $1; the pane shows:"
  pane
  exit 1
}
shows() { pane | grep -qE "$1"; }
shows_rows() { pane | tr -d '\n' | grep -qE "$1"; }
shows_not() { ! pane | grep -qE "$1"; }

# Waits for the pane to show text matching a regular expression.
wait_for() { within "$patience" shows "$1" || fail "the pane never showed /$1/"; }
# Waits for the pane, its rows joined, to match a regular expression (one
# expression can then follow the rows of a frame); fails with $2, if given,
# when it never does.
wait_for_rows() { within "$patience" shows_rows "$1" || fail "${2:-the pane never showed /$1/}"; }
# Waits for a text to leave the pane.
wait_gone() { within "$patience" shows_not "$1" || fail "the pane still shows /$1/"; }

# What rumo drew, to tell that a key was taken: the text with its colours,
# and the cursor. The top row's digits are left out, as the call clock there
# ticks every second on line.
drawn() {
  tmux -S "$socket" capture-pane -e -p -t "$session" \; \
    display-message -p -t "$session" '#{cursor_flag} #{cursor_x} #{cursor_y}' | sed '1s/[0-9]//g'
}
# What rumo drew when last looked at. drawn_again looks once more and is true
# when nothing changed since; drawn_anew when something did.
last_drawn=
drawn_again() {
  local now
  now=$(drawn)
  [[ $now == "$last_drawn" ]] && return 0
  last_drawn=$now
  return 1
}
drawn_anew() { ! drawn_again; }
# rumo's process, the pane shell's child; what it has read so far; whether
# it sleeps in poll, waiting for a key (or the line).
rumo_pid() { pgrep -x -P "$(tmux -S "$socket" display-message -p -t "$session" '#{pane_pid}')" rumo; }
rumo_reads() { sed -n 's/^rchar: //p' "/proc/$1/io"; }
rumo_sleeps() { [[ $(<"/proc/$1/wchan") == *poll* ]]; }
rumo_read_since() { (($(rumo_reads "$1") > $2)); }
# Two looks 20 ms apart, longer than a screen flush is held back (1/60 s).
rumo_asleep() { rumo_sleeps "$1" && sleep 0.02 && rumo_sleeps "$1"; }
# Waits until rumo sleeps in poll on two looks in a row: it has done what
# the keys before asked for, handing the terminal back included, and waits.
rumo_waits() {
  local pid
  pid=$(rumo_pid) || fail "rumo is not running"
  within "$patience" rumo_asleep "$pid" ||
    fail "rumo never came to wait for a key (it waits in $(<"/proc/$pid/wchan"))"
}
# Sends a key that changes nothing on the screen, and waits until rumo has
# read it and waits for the next.
press_unseen() {
  local pid before
  pid=$(rumo_pid) || fail "rumo is not running"
  before=$(rumo_reads "$pid")
  keys "$1"
  within "$patience" rumo_read_since "$pid" "$before" || fail "rumo never read the key $1"
  within "$patience" rumo_asleep "$pid" ||
    fail "rumo never came to wait for a key after $1 (it waits in $(<"/proc/$pid/wchan"))"
}
# Sends tmux keys one at a time ("-" is none), each once the pane is at rest,
# and waits for each to change what rumo drew: a menu flushes the keys typed
# before it opens, so none may run ahead. A key in parentheses changes
# nothing on the screen; it is sent as press_unseen sends it.
press() {
  local key
  for key in "$@"; do
    [[ $key == - ]] && continue
    if [[ $key == \(*\) ]]; then
      press_unseen "${key:1:${#key}-2}"
      continue
    fi
    within "$patience" drawn_again || fail "the pane never came to rest before the key $key"
    keys "$key"
    within "$patience" drawn_anew || fail "the pane did not change after the key $key"
  done
}
# The same for a space-separated list in one string, as the scripts' tables hold them.
press_each() {
  local -a list
  read -ra list <<<"$1"
  press "${list[@]}"
}

# Starts the vanhost program $2 with the data file $1 on a free port, its transcript in
# $work/vanhost.log; sets $port and stops the host when the script ends.
start_vanhost() {
  "$2" --port 0 --data "$1" --transcript "$work/vanhost.log" >"$work/vanhost.out" 2>&1 &
  host_pid=$!
  trap 'kill $host_pid 2>/dev/null || true; cleanup' EXIT
  within "$patience" grep -qs listening "$work/vanhost.out" || true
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
wait_for_file() { within 60 test -s "$1" || fail "$2"; }
# Once a call's fee line is written, rumo shows the call's end message
# before it next waits; waits for that message to have gone.
call_ended() {
  rumo_waits
  wait_gone '回線が切断されました'
}
# Quits rumo from the main screen once a call's end message has gone: F10,
# "y", and the shell's note of exit code 0.
quit_rumo() {
  call_ended
  keys F10
  wait_for '終了しますか'
  keys y
  wait_for 'rumo-ended 0'
}
# The main screen: the function-key row, and no frame left in the terminal
# area (rows 1 to 23).
shows_main_screen() {
  local screen keyRow='切断 +設定 +外部 +閲覧 +DOS +PAD編 +ﾒﾆｭｰ +Tran +支援 +終了'
  screen=$(pane)
  ! sed -n 2,24p <<<"$screen" | grep -q '[┌┐└┘]' && sed -n 25p <<<"$screen" | grep -qE "$keyRow"
}
main_screen_back() { within "$patience" shows_main_screen; }
