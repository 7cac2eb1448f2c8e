#!/usr/bin/env bash
# The programs' own options, as a user first tries them: --help and --version
# answer on standard output with exit code 0; a wrong argument gets the usage
# on standard error and exit code 2; rumo --digest writes a page of logs.
# Usage: command_lines_test.sh RUMO CFGCONV VANHOST VERSION.
set -euo pipefail

rumo=$1
cfgconv=$2
vanhost=$3
version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
cd "$work/run"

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

# Neither needs RUMO nor a terminal.
run env -u RUMO "$rumo" --help </dev/null
[[ $code == 0 && $out == usage:\ rumo* && -z $err ]] || fail "rumo --help: $code, \"$out\", \"$err\""
run env -u RUMO "$rumo" --version </dev/null
[[ $code == 0 && $out == "rumo $version" && -z $err ]] || fail "rumo --version: $code, \"$out\", \"$err\""

# A scheduler's line with a typo ends at once instead of opening a terminal;
# it is read before RUMO and the terminal are looked at.
for line in "-x" "-T25:00 -A01 -L01" "-T07:30" "-T7:30 -A01 -L01" "07:30"; do
  # shellcheck disable=SC2086 # the words of the line are the arguments
  run env -u RUMO "$rumo" $line </dev/null
  [[ $code == 2 && -z $out && $err == rumo:\ *usage:\ rumo*-Thh:mm*-Ann*-Lnn* ]] ||
    fail "rumo $line: $code, \"$out\", \"$err\""
done

run "$vanhost" --version
[[ $code == 0 && $out == "vanhost $version" && -z $err ]] || fail "vanhost --version: $code, \"$out\", \"$err\""
run "$vanhost" --help
[[ $code == 0 && $out == usage:\ vanhost* ]] || fail "vanhost --help: $code, \"$out\", \"$err\""

run "$cfgconv" --help
[[ $code == 0 && $out == usage:\ cfgconv* && -z $err ]] || fail "cfgconv --help: $code, \"$out\", \"$err\""
run "$cfgconv" --bogus
[[ $code == 2 && -z $out && $err == *usage:\ cfgconv* ]] || fail "cfgconv --bogus: $code, \"$out\", \"$err\""
[[ -z $(ls -A) ]] || fail "a program wrote files when asked for help: $(ls -A)"

# rumo --digest needs neither RUMO nor a terminal: a page of whole logs to
# standard output or to a file, 1 for a log it cannot read, 2 for no log.
mkdir "$work/logs"
printf '%s\r\n' '---/ RUM00001 YAMADA           /-----/ 1995' 'SUB <b>&' |
  iconv -f UTF-8 -t SHIFT_JIS >"$work/logs/MAIL"
printf '%s\r\n' '件名　：次回の定例会' | iconv -f UTF-8 -t SHIFT_JIS >>"$work/logs/MAIL"
run env -u RUMO "$rumo" --digest "$work/logs/MAIL" </dev/null
[[ $code == 0 && $out == '<!DOCTYPE html>'* && $out == *'<h4>次回の定例会</h4>'* && $out == *'SUB &lt;b&gt;&amp;'* &&
  -z $err ]] || fail "rumo --digest MAIL: $code, \"$err\""
run env -u RUMO "$rumo" --digest -o "$work/logs/page.html" "$work/logs/MAIL" </dev/null
[[ $code == 0 && -z $out && -z $err ]] || fail "rumo --digest -o: $code, \"$out\", \"$err\""
grep -q '次回の定例会' "$work/logs/page.html" || fail "rumo --digest -o wrote no page"
run env -u RUMO "$rumo" --digest "$work/logs/NONE" </dev/null
[[ $code == 1 && -z $out && $err == *"cannot read $work/logs/NONE"* ]] ||
  fail "rumo --digest of a missing log: $code, \"$out\", \"$err\""
run env -u RUMO "$rumo" --digest </dev/null
[[ $code == 2 && -z $out && $err == *usage:\ rumo\ --digest* ]] || fail "rumo --digest alone: $code, \"$err\""
run env -u RUMO "$rumo" --digest --bogus "$work/logs/MAIL" </dev/null
[[ $code == 2 && $err == *'unknown option --bogus'* ]] || fail "rumo --digest --bogus: $code, \"$err\""

echo "PASS"
