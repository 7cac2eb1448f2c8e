#!/usr/bin/env bash
# The F2 settings screens of the built rumo on a real terminal, in a fresh
# home: each edit of the table is typed through the screens, and the records
# that changed (read back by record_dump) must be exactly the ones it names.
# ESC at every level of every screen leaves the five files byte for byte as
# they were. Passwords are never on the pane, and a user's is stored only
# scrambled.
# Usage: settings_e2e_test.sh RUMO RECORD_DUMP. Exit 77 (skipped) without tmux.
set -euo pipefail

session="rumo-settings-e2e"
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh"
# shellcheck source=settings_keys.sh
source "$(dirname "$0")/settings_keys.sh"
record_dump=$2
files=(RUMO.CFG RUMO.HOS RUMO.SEV RUMO.FRM RUMO.APT)

keys "RUMO=$work/home $work/bin/rumo; echo rumo-ended \$?" Enter
wait_for '快適な通信'
press Escape
wait_gone '快適な通信'

# Runs an edit (a helper of settings_keys.sh and its arguments); the lines
# of the records' dump that it changed must be the expected ones.
expect_edit() {
  local expected=$1
  shift
  "$record_dump" "$work/bin" >"$work/before.txt"
  "$@"
  "$record_dump" "$work/bin" >"$work/after.txt"
  local changed
  changed=$(diff "$work/before.txt" "$work/after.txt" | sed -n 's/^> //p' | sort || true)
  if [[ $changed != "$(sort <<<"$expected")" ]]; then
    echo "FAIL: $* changed the records to"
    echo "$changed"
    echo "instead of"
    echo "$expected"
    exit 1
  fi
}

expect_edit "cfg.userId[1]=RUM00002
cfg.password[1]=wakaba" set_user 2 rum00002 wakaba

expect_edit "hos[0].apName=Demo AP
hos[0].phone=127.0.0.1:2400
hos[0].userSlot=1
hos[0].modemSlot=2" set_access_point "Demo AP" 127.0.0.1:2400 2 3

expect_edit "sev[0].code=PCSOFT" register_service 0 pcsoft 0
expect_edit "sev[1].code=C0001
sev[1].kind=2
sev[1].servicePassword=maru" register_service 1 c0001 2 maru
expect_edit "sev[2].code=CUGX
sev[2].kind=5
sev[2].servicePassword=secret" register_service 2 cugx 5 secret

expect_edit "sev[0].forumInterval[0][2]=2
sev[0].forumAction[0][2]=1" set_room 0 0 2 2 1
expect_edit "sev[0].conferenceInterval[0][1]=6" set_room 0 1 1 6 0
expect_edit "sev[0].libraryInterval[0][14]=1" set_room 0 3 14 1 -
expect_edit "sev[1].boardInterval=1
sev[1].boardAction=1" set_room 1 0 1 1 1

# MAIL, then PAD, then PCSOFT; MAIL taken out again: PAD 1, PCSOFT 2. The
# name typed has 22 characters; 20 are kept.
expect_edit "apt[0].name=Demo patrol 12345678
apt[0].position[1]=1
apt[0].position[4]=2" set_pattern 1 "Demo patrol 1234567890" 2 1 4 2

# The user's password: on the pane only as stars (checked as it is typed),
# in RUMO.CFG only scrambled.
! grep -q wakaba "$work/bin/RUMO.CFG" || fail "RUMO.CFG holds the password in clear"
if pane | grep -qE 'wakaba|maru|secret'; then fail "a password is on the pane"; fi

# ESC at every level.
mkdir "$work/kept"
for f in "${files[@]}"; do cp "$work/bin/$f" "$work/kept/"; done
escape_everywhere() {
  # The access point's field editors and the list.
  open_settings 0
  wait_for 'Demo AP'
  keys Enter
  wait_for 'ＡＰ名    :Demo AP'
  keys Enter
  type_text 'Other AP' Escape
  wait_for 'ＡＰ名    :Demo AP'
  press Escape
  wait_gone 'ＡＰ名    :'
  keys d
  wait_for '削除しますか'
  keys n
  wait_gone '削除しますか'
  leave_settings 2
  # A user's ID editor, a wrong old password, and the option screens' choosers.
  open_settings 1
  wait_for 'ユーザー  設定'
  keys Enter
  wait_for 'ユーザー \[1\]'
  keys Right
  wait_for 'ユーザー \[2\]'
  keys Enter
  type_text 'XYZ' Escape
  wait_for 'ID         :RUM00002'
  keys Down Enter
  wait_for '現在設定されている PassWord'
  keys -l 'wrong'
  keys Enter
  wait_for 'Password が違います'
  press Space
  press Escape
  wait_gone 'ユーザー \['
  keys Down Down Down Enter
  wait_for 'ＳＩＧ記録方式:'
  keys Enter
  wait_for '平行記録\(同一'
  press Escape
  leave_settings 3
  # Registration: the kind chooser, a new code's editor, a delete answered no.
  open_settings 2
  wait_for 'PCSOFT'
  keys Enter
  type_text 'zzz' Escape
  wait_for 'ＣＵＧ'
  press Escape
  wait_gone 'ＣＵＧ'
  keys Down Down Down Enter
  within "$patience" cursor_is 1 || fail "no line editor opened for a new code"
  keys -l 'zzz'
  wait_for 'zzz'
  press Escape
  wait_gone 'zzz'
  keys Up Up Up d
  wait_for '削除しますか'
  keys n
  wait_gone '削除しますか'
  leave_settings 2
  # Service settings: the interval picker and the edit box.
  open_settings 3
  wait_for 'PCSOFT'
  keys Enter
  wait_for 'Space 変更'
  keys Enter
  wait_for '読み取り間隔:'
  keys Enter
  wait_for '│１カ月毎│'
  press Down Escape
  wait_gone '│１カ月毎│'
  press Escape
  leave_settings 3
  # The pattern's name editor, then its slots with a new name.
  open_settings 4
  wait_for 'Demo patrol'
  keys Enter
  type_text 'x' Escape
  wait_for 'Space 変更'
  press Escape
  wait_gone 'Space 変更'
  keys Enter
  type_text 'Renamed'
  wait_for 'Space 変更'
  press Space Down Space Escape
  wait_gone 'Space 変更'
  leave_settings 2
}
escape_everywhere
for f in "${files[@]}"; do cmp "$work/kept/$f" "$work/bin/$f" || fail "ESC changed $f"; done

quit_rumo
echo "PASS"
