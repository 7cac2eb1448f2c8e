#!/usr/bin/env bash
# The log viewer (F4) on a real terminal, over the logs of a whole patrol of
# the demo host: the pattern run from F7 (mail, the PAD file, billing, five
# services), then every kind of entry opened from the viewer. The default
# tools do not exist here, so each log is shown by $PAGER, a script that
# keeps a copy of what it got, prints it and waits for Return. Each row of
# the table is: the keys from the main screen, the text the pane must then
# show, the keys that leave to the main screen again, and the text the
# pager's copy must hold ("-": no log was opened). A key in parentheses
# changes nothing on the screen.
# Usage: viewer_e2e_test.sh RUMO VANHOST VANHOST_DEMO_HOME DEMO_JSON RECORD_DUMP.
# Exit 77 (skipped) without tmux.
set -euo pipefail

session="rumo-viewer-e2e"
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh"
record_dump=$5
start_demo_host "$@"

cat >"$work/pager.sh" <<PAGER
#!/bin/sh
cp "\$1" "$work/paged.txt"
cat "\$1"
echo "-- paged --"
read -r _
PAGER
chmod +x "$work/pager.sh"

keys "RUMO=$work/bin PAGER=$work/pager.sh $work/bin/rumo; echo rumo-ended \$?" Enter
wait_for 'Ver 0\.31'

# The patrol: pattern 1 over access point 1, hanging up at the end.
press_each F7
wait_for '巡回パターン実行'
press_each "Down Down Enter"
wait_for '│デモホスト +│'
press_each Enter
wait_for '│デモ巡回 +│'
press_each Enter
wait_for '│回線 切断│'
press_each "Down Enter"
wait_for_file "$work/bin/TELFEE.TEL" "the patrol wrote no TELFEE.TEL line"
grep -q 'C> J RYOKIN' "$work/vanhost.log" || fail "the patrol did not read the billing"
call_ended
main_screen_back || fail "the main screen did not come back after the patrol"

# Two older global logs beside the patrol's, written two days and one day
# before it (months 00 never come from the clock); a title list inside
# PCSOFT's level 3, where no reader of the demo writes one.
sjis() { printf '%s\r\n' "$1" | iconv -f UTF-8 -t SHIFT_JIS; }
sjis '一月一日の巡回です。' >"$work/bin/VAN0001.LOG"
sjis '一月二日の巡回です。' >"$work/bin/VAN0002.LOG"
touch -d '2 days ago' "$work/bin/VAN0001.LOG"
touch -d '1 day ago' "$work/bin/VAN0002.LOG"
sjis '機種別の題名一覧です。' >"$work/bin/PCSOFT/PCSOF%31"
patrolLog=
for log in "$work"/bin/VAN[01][0-9][0-3][0-9].LOG; do
  if [[ -e $log && $log != */VAN000?.LOG ]]; then patrolLog=${log##*/}; fi
done
[[ -n $patrolLog ]] || fail "the patrol wrote no global log"

# The pointers the patrol left for PCSOFT (record 0), as RUMO.FRM holds them;
# zero pointers are left out of the dump.
"$record_dump" "$work/bin" >"$work/records.txt"
pointer() {
  local value
  value=$(sed -n "s/^frm\[0\]\.$1=//p" "$work/records.txt")
  echo "${value:-0}"
}
forum01=$(pointer 'forumPointer\[0\]\[1\]')
forum02=$(pointer 'forumPointer\[0\]\[2\]')
forum31=$(pointer 'forumPointer\[3\]\[1\]')
forum32=$(pointer 'forumPointer\[3\]\[2\]')
conference01=$(pointer 'conferencePointer\[0\]\[1\]')
conference02=$(pointer 'conferencePointer\[0\]\[2\]')
[[ $forum01 != 0 && $conference01 != 0 ]] || fail "the patrol moved no pointer of PCSOFT"

# Runs the table on stdin.
view() {
  local open expect leave copy
  while IFS='|' read -r open expect leave copy; do
    [[ -z ${open// /} || $open == \#* ]] && continue
    open=$(xargs <<<"$open")
    expect=$(sed 's/^ *//; s/ *$//' <<<"$expect")
    leave=$(xargs <<<"$leave")
    copy=$(sed 's/^ *//; s/ *$//' <<<"$copy")
    echo "[$open]"
    rm -f "$work/paged.txt"
    press_each "$open"
    wait_for_rows "$expect"
    if [[ $copy != - ]]; then
      # Return ends the pager; keys typed before the viewer is back and
      # waits for the next are flushed.
      press_each "${leave%% *}"
      if [[ $leave == *" "* ]]; then leave=${leave#* }; else leave=-; fi
      wait_gone '[-]- paged --'
      wait_for_rows '[┌└]'
      rumo_waits
    fi
    press_each "$leave"
    main_screen_back || fail "after [$open] ... [$leave] the main screen did not come back"
    if [[ $copy == - ]]; then
      [[ ! -e $work/paged.txt ]] || fail "[$open] opened a log: $(head -3 "$work/paged.txt")"
    else
      [[ -e $work/paged.txt ]] || fail "[$open] opened no log"
      grep -qE -- "$copy" "$work/paged.txt" || fail "[$open] opened a log without /$copy/: $(head -5 "$work/paged.txt")"
    fi
  done
}

# The global log chooser lists the three, the newest at the top.
press_each "F4 Down Down Down Enter"
wait_for_rows "│$patrolLog +│.*│VAN0002\.LOG +│.*│VAN0001\.LOG +│"
press_each "Escape Escape"
main_screen_back || fail "ESC did not leave the global log chooser and the viewer"

S="Down Down Down Down Enter"  # PCSOFT, the first service, opened from the list
view <<TABLE
# keys                       | the pane shows                            | leaving keys  | the pager's copy holds
F4                           | お知らせ +NEWS                             | Escape        | -
F4 Enter                     | アクセスポイント増設のお知らせ             | Enter Escape  | ---/ NEWS /
F4 Down Enter                | 発信者：RUM00001 +山田　一郎               | Enter Escape  | 件名　：次回の定例会
F4 Down Down Enter           | 24　　94/12　　　12:48:00　　　 4,088円    | Enter Escape  | ご利用料金をお知らせします
F4 Down Down Down Enter Down Enter | 一月二日の巡回です。                 | Enter Escape  | 一月二日
F4 Down Down Down Enter Enter | ご利用ありがとうございました        | Enter Escape  | 番号またはコマンド=J RYOKIN
F4 Down Down Down Enter Down Down Enter | 一月一日の巡回です。            | Enter Escape  | 一月一日
F4 Down Down Down Enter Escape | お知らせ +NEWS                           | Escape        | -
# PCSOFT's pages with the patrol's pointers.
F4 $S                        | 1: 自動巡回ソフト +$forum01 │.* 2: 通信全般 +$forum02 │.* 3: 機種別 +階層 │ | Escape Escape | -
F4 $S Right                  | 1: 定例会議 +$conference01 │.* 2: 新人歓迎室 +$conference02 │ | Escape Escape | -
F4 $S Right Left             | フォーラム閲覧                              | Escape Escape | -
F4 $S Right Right            | Ｏ Ｓ Ｌ 閲覧                               | Escape Escape | -
# A room's bodies, from the top page.
F4 $S Enter                  | 巡回の最初にＰＡＤで書き込みました。        | Enter Escape Escape | 自動巡回を始めました。
F4 $S Down Enter             | 速くなりました。                            | Enter Escape Escape | ATコマンドの話です。
F4 $S Right Enter            | 出席します。                                | Enter Escape Escape | 次回は四月八日です。
# Level 3: its rooms with their pointers; ESC and the backspace key go back
# to the page. Its bodies are kept under level 0, its title list is found with
# SHIFT (Shift+Tab, then Return).
F4 $S Down Down Enter        | 1: ＰＣ－９８０１ +$forum31 │.* 2: ＤＯＳ／Ｖ +$forum32 │ | Escape Escape Escape | -
F4 $S Down Down Enter Escape | 3: 機種別 +階層 │                           | Escape Escape | -
F4 $S Down Down Enter BSpace | 3: 機種別 +階層 │                           | Escape Escape | -
F4 $S Down Down Enter (Enter) Escape | 3: 機種別 +階層 │                   | Escape Escape | -
F4 $S Down Down Enter (BTab) Enter | 機種別の題名一覧です。                | Enter Escape Escape Escape | 機種別の題名一覧
F4 $S (BTab) Enter Escape    | お知らせ +NEWS                             | Escape        | -
TABLE

quit_rumo
echo "PASS"
