#!/usr/bin/env bash
# scripts/demo as a new user meets it, on the built programs (a stand-in
# cmake builds nothing): a port already in use is named with RUMO_DEMO_PORT;
# Ctrl+C in RUMO leaves the demo host serving, and the host ends with RUMO.
# Usage: demo_script_e2e_test.sh SOURCE_DIR RUMO VANHOST VANHOST_DEMO_HOME.
# Exit 77 (skipped) without tmux.
set -euo pipefail

session="rumo-demo-script-e2e"
source_dir=$1
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh" "$2"
vanhost=$(realpath "$3")
demo_home=$(realpath "$4")

root="$work/root"
mkdir -p "$root/scripts" "$root/host" "$root/build/demo/host" "$root/build/demo/src/startup" "$work/stub"
cp "$source_dir/scripts/demo" "$source_dir/scripts/packages.sh" "$root/scripts/"
cp "$source_dir/host/demo.json" "$root/host/demo.json"
ln -s "$vanhost" "$root/build/demo/host/vanhost"
ln -s "$demo_home" "$root/build/demo/host/vanhost_demo_home"
ln -s "$work/bin/rumo" "$root/build/demo/src/startup/rumo"
printf '#!/bin/sh\nexit 0\n' >"$work/stub/cmake"
chmod +x "$work/stub/cmake"

listens() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# A host that holds a port the system chose, for the port-in-use case.
"$vanhost" --port 0 --data "$root/host/demo.json" >"$work/holder.out" 2>&1 &
holder=$!
trap 'kill $holder 2>/dev/null || true; cleanup' EXIT
within "$patience" grep -qs listening "$work/holder.out" || true
port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/holder.out")
[[ -n $port ]] || { cat "$work/holder.out"; exit 1; }

code=0
PATH="$work/stub:$PATH" RUMO_DEMO_HOME="$work/home" RUMO_DEMO_PORT=$port "$root/scripts/demo" \
  </dev/null >"$work/demo.out" 2>"$work/demo.err" || code=$?
[[ $code != 0 ]] || fail "the demo started with its port in use"
grep -q "in use" "$work/demo.err" && grep -q RUMO_DEMO_PORT "$work/demo.err" ||
  fail "the demo did not say its port is in use and how to choose another: $(cat "$work/demo.err")"

# The holder's port is free again for the demo itself.
kill $holder
wait $holder 2>/dev/null || true
port_free() { ! listens "$port"; }
within "$patience" port_free || true

keys "PATH=$work/stub:\$PATH RUMO_DEMO_HOME=$work/home RUMO_DEMO_PORT=$port $root/scripts/demo; echo demo-ended \$?" Enter
wait_for 'Ver 0\.31'
# Ctrl+C reaches every process of the pane at once; F10 typed after it
# still asks to quit, so RUMO lives on.
keys C-c F10
within "$patience" shows '終了しますか' || fail "Ctrl+C ended RUMO"
listens "$port" || fail "Ctrl+C in RUMO ended the demo host"
keys y
wait_for 'demo-ended 0'
listens "$port" && fail "the demo host still serves after RUMO ended"
echo "PASS"
