#!/usr/bin/env bash
# How long RUMO takes to answer the host: the demo patrol (a reserved start
# of pattern 1 over access point 1) on an unpaced line to vanhost over
# loopback TCP, and from vanhost's transcript the time from each host prompt
# to the caller's next line (goal: median below 5 ms). The transcript counts
# in milliseconds. Needs tmux, as RUMO needs a terminal.
# Usage: bench/answer_times.sh [BUILD_DIR] (build/default unless given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build/default}")"
session="rumo-answer-times"
# shellcheck source=../tests/e2e/tmux_session.sh
source "$root/tests/e2e/tmux_session.sh" "$build/src/startup/rumo"
start_demo_host "$build/src/startup/rumo" "$build/host/vanhost" "$build/host/vanhost_demo_home" "$root/host/demo.json"

# The reserved minute is the current one; late in a minute, wait for the next.
if (($(env -u TZ date +%-S) >= 55)); then sleep 6; fi
minute=$(env -u TZ date +%H:%M)
started=$(date +%s%N)
keys "RUMO=$work/bin $work/bin/rumo -T$minute -A01 -L01" Enter
wait_for_file "$work/bin/TELFEE.TEL" "the patrol never ended with its fee line"
ended=$(date +%s%N)

# "[1]      3.500 H~  USER_ID: " is a prompt, "[1]      3.543 C> RUM00002" the answer.
awk '$3 == "H~" { at = $2; prompt = 1; next }
     $3 == "C>" && prompt { printf "%.1f\n", ($2 - at) * 1000; prompt = 0; next }
     $3 == "H>" { prompt = 0 }' "$work/vanhost.log" | sort -n |
  awk -v wall="$(((ended - started) / 1000000))" '{ d[NR] = $1 } END {
    if (NR == 0) { print "no prompt was answered"; exit 1 }
    median = NR % 2 ? d[(NR + 1) / 2] : (d[NR / 2] + d[NR / 2 + 1]) / 2
    slow = 0
    for (i = 1; i <= NR; i++) if (d[i] >= 40) slow++
    printf "prompt to answer: %d answers, median %.1f ms, %d of 40 ms or more; patrol %.1f s\n",
           NR, median, slow, wall / 1000 }'
tmux -S "$socket" kill-server 2>/dev/null || true
