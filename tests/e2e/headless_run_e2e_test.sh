#!/usr/bin/env bash
# rumo --run --headless as a scheduler starts it: a real rumo process with no
# terminal at all (its own session, no controlling tty, standard input from
# /dev/null) against a real vanhost process and the demo home. Standard
# output holds the summary and nothing else, and the exit code says how the
# run ended: 0 for the demo patrol, 11 for a refused log-in, 12 for a line
# that drops at the log-in's news; --quiet says nothing when it is done; a
# wrong command line is the usage and 2.
# Usage: headless_run_e2e_test.sh RUMO VANHOST VANHOST_DEMO_HOME DEMO_JSON.
set -euo pipefail

rumo=$(realpath "$1")
vanhost=$2
demo_home=$3
data=$4
work=$(mktemp -d)
host_pid=
cleanup() {
  [[ -n $host_pid ]] && kill "$host_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $1"
  echo "--- standard output:"
  cat "$work/out" 2>/dev/null || true
  echo "--- standard error:"
  cat "$work/err" 2>/dev/null || true
  exit 1
}

"$vanhost" --port 0 --data "$data" --transcript "$work/vanhost.log" >"$work/vanhost.out" 2>&1 &
host_pid=$!
for _ in $(seq 100); do grep -qs listening "$work/vanhost.out" && break; sleep 0.05; done
port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/vanhost.out")
[[ -n $port ]] || { cat "$work/vanhost.out"; exit 1; }

mkdir "$work/home"
cp "$rumo" "$work/home/rumo"

# A headless run of pattern 1 over access point 1 as user $1, with the
# options after it; $code holds its exit code.
run_as() {
  "$demo_home" "$work/home" "127.0.0.1:$port" "$1" wakaba >/dev/null
  code=0
  (cd "$work/home" && RUMO="$work/home" setsid ./rumo --run 1 --access-point 1 --headless "${@:2}" \
    </dev/null >"$work/out" 2>"$work/err") || code=$?
}
has() { grep -qxF -- "$1" "$work/out"; }

run_as RUM00002
[[ $code == 0 ]] || fail "the demo patrol ended with $code"
head -1 "$work/out" | grep -qxF 'run: pattern 1 (デモ巡回) over access point 1 (デモホスト)' || fail "no run: line first"
grep -qE '^call: 00:00:[0-9]{2}, 10 yen$' "$work/out" || fail "no call: line"
has 'room: PCSOFT フォーラム 1 自動巡回ソフト: 5 messages' || fail "no count of PCSOFT's first room"
has 'room: DENGON 掲示板: 2 messages' || fail "no count of the board"
has 'mail: 3 read, 0 sent, 3 deleted' || fail "no mail: line"
has 'transfers: 2 downloaded, 0 uploaded, 0 cut short' || fail "no transfers: line"
[[ $(tail -2 "$work/out") == $'end: done\nexit: 0' ]] || fail "the summary does not end done"
bad=$(grep -cvE '^(run|call|room|mail|transfers|failed|end|exit): ' "$work/out" || true)
[[ $bad == 0 ]] || fail "standard output holds $bad lines that are no summary's"
grep -q ' : PC-VAN ' "$work/home/TELFEE.TEL" || fail "no TELFEE line"
grep -qE '^\[1\] +[0-9.]+ C> Q$' "$work/vanhost.log" || fail "the host saw no log-out"
if grep -rq wakaba "$work/home" --exclude=rumo; then fail "the password was written in plain text"; fi

run_as RUM00002 --quiet
[[ $code == 0 && ! -s $work/out ]] || fail "--quiet after a good run: $code"

run_as RUM00003 --quiet
[[ $code == 11 ]] || fail "a refused log-in ended with $code"
[[ $(tail -2 "$work/out") == $'end: log-in refused: the host refused the log-in\nexit: 11' ]] ||
  fail "no refusal at the summary's end"

run_as RUM00009
[[ $code == 12 ]] || fail "a line lost at the news ended with $code"
has 'end: line lost: the carrier went' || fail "no lost line at the summary's end"
[[ $(grep -c ' : PC-VAN ' "$work/home/TELFEE.TEL") -ge 3 ]] || fail "a call without its TELFEE line"

run_as RUM00002 --stay
[[ $code == 2 && ! -s $work/out ]] || fail "--stay --headless ended with $code"
grep -q 'needs the terminal' "$work/err" || fail "no reason for the wrong command line"
grep -q '^usage: rumo' "$work/err" || fail "no usage for the wrong command line"

echo "PASS"
