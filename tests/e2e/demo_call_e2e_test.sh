#!/usr/bin/env bash
# The demo call on a real terminal: vanhost with the demo data, a home whose
# access point 1 dials it, and rumo driven from the keyboard: F7, the
# access-only row, access point 1; the automatic log-in stops at the host's
# main menu; F9 sends a text mail to an address of RUMO.USR; F10 and "y"
# log out, and the call's fee line is written.
# Usage: demo_call_e2e_test.sh RUMO VANHOST VANHOST_DEMO_HOME DEMO_JSON.
# Exit 77 (skipped) without tmux.
set -euo pipefail

session="rumo-demo-e2e"
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh"
start_demo_host "$@"

# The demo home holds the address list RUMO.USR.
call_access_point_1
wait_for '番号またはコマンド='
# The demo user's mail is read at once after the main menu (which it scrolls away): the last of its three unread mails
# deleted, the binary one's file fetched.
wait_for_rows 'メール 1 を削除しますか\(Y/N\)=Y *削除されました。 *番号またはコマンド=' "the mail was not read and deleted"
[[ -n $(find "$work" -name GIJIROKU.TXT) ]] || fail "the binary mail's file did not arrive"

# F9's text mail: the first row, an empty ID opens the address list, its first entry, a title, and MAIL.TXT chosen in the
# file selector of the UP directory (the highlighted name is the one in reverse video).
keys F9
wait_for 'Text   MAIL'
keys Enter
wait_for '送信 ID'
keys Enter
wait_for 'RUM00001  山田'
keys Enter
wait_for '送信タイトル'
keys "Minutes" Enter
wait_for 'mail    \.txt'
highlighted() { tmux -S "$socket" capture-pane -e -p -t "$session" | grep -qE $'\e\\[7m(\e\\[[0-9;]*m)*mail    \\.txt'; }
for _ in $(seq 20); do
  highlighted && break
  press Down
done
highlighted || fail "MAIL.TXT was never highlighted in the file selector"
keys Enter
wait_for 'メールを送信しました'

keys F10
wait_for 'ログアウトしますか'
keys y
wait_for_file "$work/bin/TELFEE.TEL" "no TELFEE.TEL line was written"
grep -q ' : PC-VAN ' "$work/bin/TELFEE.TEL" || fail "the TELFEE line has no label"
pane | grep -q 'ご利用あり' || fail "the host never said goodbye"
if grep -rq wakaba "$work/bin" "$work/vanhost.log"; then fail "the password was written in plain text"; fi
# The host took the mail: its title and body from MAIL.TXT, then "G".
tr -d '\r' <"$work/vanhost.log" | grep -A4 'C> Minutes' | tr '\n' '|' |
  grep -qE 'C> Minutes\|.*C> デモのメールです。\|.*C> RUMO から送りました。\|' || fail "the host's transcript lacks the mail's lines"
grep -qE 'C> G$' <(tr -d '\r' <"$work/vanhost.log") || fail "the mail was not stored with G"

quit_rumo
echo "PASS"
