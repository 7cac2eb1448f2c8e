#!/usr/bin/env bash
# A reserved start on a real terminal: rumo started with the current minute,
# access point 1 and pattern 1 in a demo home dials vanhost, runs the
# pattern, logs out and writes the call's fee line with no key pressed; then
# it is an ordinary terminal that F10 ends. Started without a terminal, it
# says so and ends with a non-zero exit code.
# Usage: reserved_start_e2e_test.sh RUMO VANHOST VANHOST_DEMO_HOME DEMO_JSON.
# Exit 77 (skipped) without tmux.
set -euo pipefail

session="rumo-reserved-e2e"
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh"
start_demo_host "$@"

# Without a terminal (as under cron) it refuses with a clear message.
set +e
RUMO="$work/home" "$work/bin/rumo" -T00:00 -A01 -L01 </dev/null >"$work/notty.out" 2>&1
code=$?
set -e
[[ $code -ne 0 ]] || fail "rumo without a terminal ended with exit code 0"
grep -q 'needs a terminal' "$work/notty.out" || fail "no clear message without a terminal: $(cat "$work/notty.out")"

# The reserved minute is the current one, in a time zone whose clock is
# behind UTC by the seconds of this minute: rumo's minute has just begun, so
# it does not end before rumo has started.
tz="RMT+00:00:$(date -u +%S)"
minute=$(TZ=$tz date +%H:%M)
keys "TZ=$tz RUMO=$work/home $work/bin/rumo -T$minute -A01 -L01; echo rumo-ended \$?" Enter

wait_for_file "$work/bin/TELFEE.TEL" "no TELFEE.TEL line was written"
grep -q ' : PC-VAN ' "$work/bin/TELFEE.TEL" || fail "the TELFEE line has no label"
said() { grep -qE "^\[1\] +[0-9.]+ C> $1\$" "$work/vanhost.log"; }
said RUM00002 || fail "the host saw no log-in"
said 'J RYOKIN' || fail "the pattern's billing step did not run"
said Q || fail "the host saw no log-out"
if grep -rq wakaba "$work/bin" "$work/vanhost.log"; then fail "the password was written in plain text"; fi

# Afterwards the terminal: F10 quits.
call_ended
wait_for 'Ver 0\.31'
quit_rumo
echo "PASS"
