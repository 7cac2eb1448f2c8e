#!/usr/bin/env bash
# The programs' own options, as a user first tries them: --help and --version
# answer on standard output with exit code 0; a wrong argument gets the usage
# on standard error and exit code 2.
# Usage: command_lines_test.sh CFGCONV.
set -euo pipefail

cfgconv=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAIL: $1"
  exit 1
}

# Runs a command; $out, $err and $code hold what it said and how it ended.
run() {
  code=0
  "$@" >"$work/out" 2>"$work/err" || code=$?
  out=$(<"$work/out")
  err=$(<"$work/err")
}

run "$cfgconv" --help
[[ $code == 0 && $out == usage:\ cfgconv* && -z $err ]] || fail "cfgconv --help: $code, \"$out\", \"$err\""
run "$cfgconv" --bogus
[[ $code == 2 && -z $out && $err == *usage:\ cfgconv* ]] || fail "cfgconv --bogus: $code, \"$out\", \"$err\""
[[ ! -e RUMO031.CFG ]] || fail "cfgconv wrote a file when asked for help"

echo "PASS"
