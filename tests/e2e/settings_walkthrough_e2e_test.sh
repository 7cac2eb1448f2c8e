#!/usr/bin/env bash
# The README's "A first account of your own", step by step, against vanhost
# started alone: from an empty home, user 1 (ID and password typed twice),
# the access point, the SIG PCSOFT and the club K0001 with its password; a
# first call with access only (the announced mail is read and deleted), the
# on-line unread pointer setting (which captures each structure), a message
# posted by hand; the rooms set once they are named, pattern 1; and then a
# reserved start that runs the pattern with no key pressed: no zero-pointer
# question, the club entered with its password, the new message read.
# No file of the home is written but by rumo.
# Usage: settings_walkthrough_e2e_test.sh RUMO VANHOST DEMO_JSON.
# Exit 77 (skipped) without tmux.
set -euo pipefail

session="rumo-walkthrough-e2e"
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh"
# shellcheck source=settings_keys.sh
source "$(dirname "$0")/settings_keys.sh"
vanhost=$2
data=$3

start_vanhost "$data" "$vanhost"
sjis() { iconv -f UTF-8 -t CP932 <<<"$1" | tr -d '\n'; }
# The host's transcript of call n holds the caller's line.
sent() { tr -d '\r' <"$work/vanhost.log" | grep -qE "^\[$1\] +[0-9.]+ C> $2\$"; }
# The host's last word so far ends in $1: it waits there for the caller.
host_asks() { [[ $(tr -d '\r' <"$work/vanhost.log" | tail -n 1) =~ H[~\>]\ .*$1$ ]]; }
heard_since() { tail -n +"$(($1 + 1))" "$work/vanhost.log" | tr -d '\r' | grep -qF "C> $2"; }
# Types $2 at the terminal and Return once the host asks with $1 ("-": at
# once), and waits for the host to have heard it.
say() {
  [[ $1 == - ]] || within "$patience" host_asks "$1" || fail "the host never asked with \"$1\""
  local before
  before=$(wc -l <"$work/vanhost.log")
  keys -l "$2"
  keys Enter
  within "$patience" heard_since "$before" "$2" || fail "the host never heard \"$2\""
}

# Steps 1 and 2: the first start in an empty home shows the welcome screen.
keys "RUMO=$work/home $work/bin/rumo; echo rumo-ended \$?" Enter
wait_for '快適な通信'
press Escape
wait_gone '快適な通信'

# Steps 3 to 5: the user, the access point, the two services.
set_user 1 rum00001 wakaba
set_access_point "デモホスト" "127.0.0.1:$port" 1 1
register_service 0 pcsoft 0
register_service 1 k0001 3 shashin
# Step 6: a board needs no names: K0001's is read on every patrol ("毎回読む").
set_room 1 0 1 1 -

# Step 7: access only. The host announces mail: it is read and deleted.
keys F7
wait_for 'アクセスのみ'
keys Enter
wait_for 'デモホスト'
keys Enter
wait_for_file "$work/bin/MAIL" "the announced mail was not read on the access-only call"
wait_for '番号またはコマンド='
rumo_waits
sent 1 'D1' || fail "the mail read was not deleted"

# Step 8: on line, F7's unread pointer setting over both services, every
# count 0: all that stands now counts as read.
keys F7
wait_for '未読ポインタ設定'
keys Down Enter
wait_for 'Space 変更'
press Down Down Down Space Down Space
keys Enter
wait_for '未読設定実行'
for row in 0 1 2; do
  for ((i = 0; i < row; i++)); do press Down; done
  keys Enter
  type_text 0
  for ((i = 0; i < row; i++)); do press Up; done
done
wait_for_rows 'フォーラム: +0│.*電子会議室: +0│.*ＯＬＴ広場: +0│'
press Down Down Down
keys Enter
wait_for ' 未読設定が終了しました '
wait_gone ' 未読設定が終了しました '
[[ -s $work/bin/PCSOFT.--- && -s $work/bin/K0001.--- ]] || fail "the pointer setting captured no structure file"

# Step 9: a message of one's own in PCSOFT's room 1, which the patrol is to read.
rumo_waits
say '番号またはコマンド=' 'J PCSOFT'
say '番号またはコマンド=' '1'
say '番号またはコマンド=' 'W1'
say 'タイトル：' 'Walk-through post'
say '本文を入力して下さい。' 'Posted from the terminal.'
say - '..'
say 'コマンド=' 'G'
wait_for 'で登録しました'
rumo_waits
keys F10
wait_for 'ログアウトしますか'
keys y
call_ended

# Step 10: PCSOFT's rooms are named now; its forum room 1 is read on every patrol.
set_room 0 0 1 1 -
# Step 11: pattern 1, MAIL then the two services.
set_pattern 1 "Walk-through" 2 4 5
keys F10
wait_for '終了しますか'
keys y
wait_for 'rumo-ended 0'

# Step 12: unattended. A reserved start for the current minute, in a time
# zone behind UTC by this minute's seconds, so that it starts at once.
tz="RMT+00:00:$(date -u +%S)"
minute=$(TZ=$tz date +%H:%M)
keys "TZ=$tz RUMO=$work/home $work/bin/rumo -T$minute -A01 -L01; echo rumo-ended \$?" Enter
telfee_lines() { [[ -f $work/bin/TELFEE.TEL && $(wc -l <"$work/bin/TELFEE.TEL") == "$1" ]]; }
within 90 telfee_lines 2 || fail "the reserved start never ended its call with a TELFEE.TEL line"
call_ended
sent 2 'J PCSOFT' && sent 2 'J CLUB' && sent 2 'K0001' && sent 2 Q || fail "the pattern did not visit both services"
sent 2 '<hidden>' || fail "no password was answered"
! tr -d '\r' <"$work/vanhost.log" | grep -q 'パスワードが間違っています' || fail "the club's password was refused"
LC_ALL=C grep -rqF "$(sjis "Walk-through post")" "$work/bin/PCSOFT" || fail "the new message is not in PCSOFT's logs"
# RUMO.SEV holds a club's password as it stands, by the record's format.
if grep -rq --exclude=RUMO.SEV -e wakaba -e shashin "$work/bin" "$work/vanhost.log"; then
  fail "a password was written in plain text"
fi

quit_rumo
echo "PASS"
