#!/usr/bin/env bash
# A telnet host on a real terminal: telnetd (inetutils) on a loopback port,
# started by the test's own listener with the test's own login program, and
# a demo home whose access point 1 reaches it through RUMO.PHN as
# telnet:127.0.0.1:PORT. F7's access-only row dials it; the login program's
# prompt is on the screen and RUMO's log-in answers it; "TEXT" typed at the
# command prompt brings a Shift-JIS text with 0xFF bytes in it, which the
# global log holds byte for byte; "Q" ends the call from the host's side.
# Usage: telnet_e2e_test.sh RUMO VANHOST_DEMO_HOME TELNET_LISTENER TELNET_LOGIN.
# Exit 77 (skipped) without tmux or without /usr/sbin/telnetd.
set -euo pipefail

telnetd=/usr/sbin/telnetd
if [[ ! -x $telnetd ]]; then
  echo "SKIP: $telnetd is not installed (Debian's inetutils-telnetd)"
  exit 77
fi
session="rumo-telnet-e2e"
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh"

# telnetd runs the login program without a shell: a copy in the work folder
# keeps its path free of blanks.
cp "$4" "$work/bin/telnet_login"
"$3" "$work/port" "$telnetd" -h "--exec-login=$work/bin/telnet_login $work/heard" >"$work/listener.out" 2>&1 &
listener_pid=$!
trap 'kill $listener_pid 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 50); do [[ -s $work/port ]] && break; sleep 0.1; done
[[ -s $work/port ]] || fail "the listener never took a port: $(cat "$work/listener.out")"
port=$(cat "$work/port")

"$2" "$work/bin" 0355550100 RUM00002 wakaba >/dev/null
echo "03-5555-0100 telnet:127.0.0.1:$port" >"$work/bin/RUMO.PHN"

call_access_point_1
wait_for 'テルネット試験局'
wait_for 'USER_ID: RUM00002'
wait_for '番号またはコマンド= *$'
keys TEXT Enter
wait_for 'テルネットの試験です。'
keys Q Enter
wait_for 'ご利用ありがとうございました'
wait_for_file "$work/bin/TELFEE.TEL" "the call's end was not handled (no TELFEE.TEL line)"

[[ $(cat "$work/heard") == $'PCVAN\nRUM00002\nTEXT\nQ' ]] || fail "the host heard: $(cat -A "$work/heard")"
log=$(find "$work/bin" -name 'VAN*.LOG' | head -1)
[[ -n $log ]] || fail "no global log was written"
text=$(printf '\x83\x65\x83\x8b\x83\x6c\x83\x62\x83\x67\x82\xcc\x8e\x8e\x8c\xb1\x82\xc5\x82\xb7\x81\x42\xff\xff\x83\x41\xff')
LC_ALL=C grep -qF "$text" "$log" || fail "the global log lacks the text with its 0xFF bytes: $(od -c "$log" | tail -20)"
quit_rumo
echo "PASS"
