# The F2 settings screens driven from the keyboard, for the end-to-end
# scripts: each helper starts at the terminal, waits for the screen texts
# that show its keys were taken, and leaves the settings menu again, so the
# files hold what it set. Source it after tmux_session.sh (keys, press, wait_for).

# F2, then the menu row (0 = access points ... 5 = FRM); the menu flushes
# type-ahead as it opens, so nothing is sent before its title shows.
open_settings() {
  keys F2
  wait_for 'RUMO 設定画面'
  for ((i = 0; i < $1; i++)); do keys Down; done
  keys Enter
}

# F2, the menu row $1 (3 service settings, 5 FRM), then service record $2
# (0..9) in its list of services.
open_service() {
  open_settings "$1"
  wait_for '└─+ 1─┘'
  for ((i = 0; i < $2; i++)); do keys Down; done
  keys Enter
}

# ESC out of the given number of screens, the settings menu among them:
# each ESC erases a screen before the next is pressed.
leave_settings() {
  for ((i = 0; i < $1; i++)); do press Escape; done
  wait_gone 'RUMO 設定画面'
}

cursor_is() { [[ $(tmux -S "$socket" display-message -p -t "$session" '#{cursor_flag}') == "$1" ]]; }
# Types a text into the line editor that is opening (its cursor shows), after
# CLR has emptied it, and ends it with $2 (Return unless given). The editor
# flushes the keys typed ahead as it ends and hides its cursor then, so this
# waits for the cursor to go.
type_text() {
  within "$patience" cursor_is 1 || fail "no line editor opened for \"$1\""
  keys Home
  keys -l "$1"
  keys "${2:-Enter}"
  within "$patience" cursor_is 0 || fail "the line editor did not end after \"$1\""
}

# Access point 1: name, telephone number, user slot (1..5), modem slot (1..5).
set_access_point() {
  open_settings 0
  wait_for '登録されていません'
  keys Enter
  wait_for 'ＡＰ名    :'
  keys Enter
  type_text "$1"
  wait_for "ＡＰ名    :$1"
  keys Down Down Down Enter
  type_text "$2"
  wait_for "Tel       :$2"
  keys Up Up Enter
  wait_for 'ID\[5\]:'
  for ((i = 1; i < $3; i++)); do keys Down; done
  keys Enter
  wait_gone 'ID\[5\]:'
  keys Down Enter
  wait_for 'モデム\[5\]:'
  for ((i = 1; i < $4; i++)); do keys Down; done
  keys Enter
  wait_gone 'モデム\[5\]:'
  leave_settings 3
}

# The program's own Quick VAN, in the tool settings of the option screens:
# the chooser starts on the current choice, which a new home has as the
# program's own.
set_internal_quick_van() {
  open_settings 1
  wait_for 'ユーザー  設定'
  keys Down Down Down Down Enter
  wait_for 'Quick VAN  :'
  keys Down Down Down Down Down Enter
  wait_for '外部 QV\.EXE'
  press Up  # the highlight moves, the text does not
  keys Enter
  wait_for 'Quick VAN  :内部 Quick VAN'
  leave_settings 3
}

# User slot (1..5): ID and a first password, typed twice.
set_user() {
  open_settings 1
  wait_for 'ユーザー  設定'
  keys Enter
  wait_for 'ユーザー \[1\]'
  for ((i = 1; i < $1; i++)); do keys Right; done
  wait_for "ユーザー \\[$1\\]"
  keys Enter
  type_text "$2"
  wait_for "ID         :${2^^}"
  keys Down Enter
  wait_for '新しい Password を入力してください'
  type_secret "$3"
  wait_for '確認のため、もう一度入力してください'
  type_secret "$3"
  wait_for 'PASSWORD   :\*{11}'
  leave_settings 3
}

# Types a secret into the blind box that is open, checks that only stars
# show, and ends it with Return.
type_secret() {
  keys -l "$1"
  wait_for "│\\*{${#1}} "
  [[ $(pane) != *"$1"* ]] || fail "the password is shown as it is typed"
  keys Enter
  wait_gone "│\\*{${#1}} "
}

# An unused service record (0..19): code, kind row (0 SIG ... 5 CUG), and for a
# circle, club or CUG its password (typed twice).
register_service() {
  open_settings 2
  wait_for '登録されていません'
  for ((i = 0; i < $1; i++)); do keys Down; done
  keys Enter
  type_text "$2"
  wait_for 'ＣＵＧ'
  for ((i = 0; i < $3; i++)); do keys Down; done
  keys Enter
  if [[ $3 == 2 || $3 == 3 || $3 == 5 ]]; then
    wait_for 'PassWord'
    type_secret "$4"
    wait_for 'もう一度'
    type_secret "$4"
  fi
  wait_for "│${2^^} "
  leave_settings 2
}

# A room not set yet: service record (0..9), sub-service page (0 forum ... 4 OLT), room row
# (1..14), interval code (0..6) and action (0 bodies, 1 titles only; "-"
# leaves it). A board service has its board on row 1 of page 0.
set_room() {
  open_service 3 "$1"
  wait_for '↑ ↓ で選択  ← → でページ切り替え  Space 変更'
  for ((i = 0; i < $2; i++)); do keys Right; done
  for ((i = 1; i < $3; i++)); do keys Down; done
  keys Space  # as Return: the help line's "Space 変更"
  wait_for '読み取り間隔:'
  keys Enter
  wait_for '│１カ月毎│'
  for ((i = 0; i < $4; i++)); do keys Down; done
  keys Enter
  wait_gone '│１カ月毎│'
  if [[ $5 != - ]]; then
    keys Down Enter
    wait_for '│ │タイトルのみ│'
    for ((i = 0; i < $5; i++)); do keys Down; done
    keys Enter
    wait_gone '│ │タイトルのみ│'
  fi
  press Escape
  leave_settings 3
}

# Pattern 1..20: its name and the slots (1 PAD, 2 MAIL, 3 BILL, 4.. the
# services) whose step Space turns on or off, in order; on page 1.
set_pattern() {
  local pattern=$1 name=$2
  shift 2
  open_settings 4
  wait_for '登録されていません'
  for ((i = 1; i < pattern; i++)); do keys Down; done
  keys Enter
  type_text "$name"
  wait_for 'Space 変更'
  local row=1
  for slot in "$@"; do
    while ((row < slot)); do keys Down; row=$((row + 1)); done
    while ((row > slot)); do keys Up; row=$((row - 1)); done
    keys Space
  done
  keys Enter
  wait_gone 'Space 変更'
  leave_settings 2
}

# The unread pointer of a room still at 0: service record (0..9), room row
# (1..14) of the first page (row 1 is a board service's board).
set_pointer() {
  open_service 5 "$1"
  wait_for ':   0'
  for ((i = 1; i < $2; i++)); do keys Down; done
  keys Enter
  type_text "$3"
  wait_for ":   $3"
  leave_settings 3
}
