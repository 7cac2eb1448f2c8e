#!/usr/bin/env bash
# The whole program as a new user meets it, on an 80 x 25 terminal against
# the demo host: every function key, Shift+function key and menu row with the
# line down, then with the line up after an access-only call. Each row of the
# tables is: the keys that open something, the text the screen must then show
# (an extended regular expression), and the keys that leave it again; after
# the leaving keys the main screen must be back (the function-key row, and
# no frame left in the terminal area). A key in parentheses changes nothing
# on the screen.
# Usage: sweep_e2e_test.sh RUMO VANHOST VANHOST_DEMO_HOME DEMO_JSON.
# Exit 77 (skipped) without tmux.
set -euo pipefail

session="rumo-sweep-e2e"
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh"
start_demo_host "$@"
# F3 and F6 run something harmless and quick instead of an editor; the
# editor notes the file it was given.
cat >"$work/editor.sh" <<EDITOR
#!/bin/sh
printf '%s\n' "\$@" >"$work/edited"
EDITOR
chmod +x "$work/editor.sh"
export_env="EDITOR=$work/editor.sh VISUAL=true"

# Runs one table: lines of "keys | expected text | leaving keys".
sweep() {
  local state=$1 open expect leave
  while IFS='|' read -r open expect leave; do
    open=$(xargs <<<"$open")
    expect=$(sed 's/^ *//; s/ *$//' <<<"$expect")
    leave=$(xargs <<<"$leave")
    [[ -z $open || $open == \#* ]] && continue
    press_each "$open"
    echo "$state: [$open]"
    wait_for "$expect"
    press_each "$leave"
    main_screen_back || fail "$state: after [$open] ... [$leave] the main screen did not come back"
    # A shell or editor that ended hands the terminal back before rumo
    # flushes the keys typed meanwhile.
    rumo_waits
  done
}

keys "RUMO=$work/bin $export_env PAGER=cat $work/bin/rumo; echo rumo-ended \$?" Enter
wait_for 'Ver 0\.31'

# Line down.
sweep "line down" <<'TABLE'
# keys                      | the screen shows                           | leaving keys
F1                          | 強制切断を行ないますか\(Yes/No\)           | n
F1                          | 強制切断を行ないますか                     | Escape
F2                          | RUMO 設定画面                              | Escape
F2 Enter                    | ↑ ↓ で選択  Return 決定  ESC キャンセル    | Escape Escape
F2 Enter Enter              | Tel +:127\.0\.0\.1:                        | Escape Escape Escape
F2 Down Enter               | ユーザー +設定                             | Escape Escape
F2 Down Enter Enter         | PASSWORD +:\*+                             | Escape Escape Escape
F2 Down Enter Down Enter    | 初期化ｺﾏﾝﾄﾞ:ATZ                            | Escape Escape Escape
F2 Down Enter Down Down Enter | DOWNﾃﾞｨﾚｸﾄﾘ:/                             | Escape Escape Escape
F2 Down Enter Down Down Down Enter | グローバル名 +:VAN\$M\$D\.LOG       | Escape Escape Escape
F2 Down Enter Down Down Down Down Enter | 外部ツール :別メニュー +│      | Escape Escape Escape
F2 Down Enter Up Enter      | xKByte以上巡回:1024                        | Escape Escape Escape
F2 Down Down Enter          | │PCSOFT +│                                 | Escape Escape
F2 Down Down Down Enter     | │K0001 +│                                  | Escape Escape
F2 Down Down Down Down Enter | │デモ巡回 +│                              | Escape Escape
F2 Up Enter                 | │TETSUDO +│                                | Escape Escape
F3                          | │1: +│                                     | Escape
F4                          | グローバルログ +GLOVAL                     | Escape
F4 Down Down Down Down Enter | フォーラム閲覧                            | Escape Escape
F4 Down Down Down Enter     | 対象ログがありません                       | Escape
F5                          | EXITで復帰                                 | exit Enter
F7                          | 巡回パターン実行                           | Escape
F7 Enter                    | │デモホスト +│                             | Escape
F7 Down Down Enter Enter    | │デモ巡回 +│                               | Escape
F8                          | 高速テキスト送信                           | Escape
F8 Down Down Enter          | このﾃﾞｨﾚｸﾄﾘ                                | Escape
F9                          | Text   MAIL                                | Escape
F9 Enter                    | 送信 ID                                    | Escape Escape
F9 Enter Escape             | RUM00001 +山田                             | Escape
F9 Enter Escape Down        | RUM00008 +田中                             | Escape
F10                         | 終了しますか\(Yes/No\)                     | n
(S-F1)                      | Ver 0\.31                                  | -
(S-F10)                     | Ver 0\.31                                  | -
TABLE

# F6 edits the PAD file with $EDITOR, which ends at once: the screen is as
# before.
press_unseen F6
[[ $(cat "$work/edited" 2>/dev/null) == */PAD ]] || fail "F6 did not run the editor on the PAD file"
main_screen_back || fail "F6 did not come back from the editor"

# Line up: an access-only call to the demo host.
# The demo user's mail is read after the log-in and the unread ones deleted.
press_each "F7 Enter Enter"
wait_for '番号またはコマンド='
wait_for 'メール 1 を削除しますか'
mail_read() { ! pane | head -1 | grep -q MAIL; }
within "$patience" mail_read || fail "the mail reading never ended"

sweep "line up" <<'TABLE'
# keys                      | the screen shows                           | leaving keys
F1                          | 強制切断を行ないますか                     | n
F2                          | RUMO 設定画面                              | Escape
F3                          | │1: +│                                     | Escape
F4                          | グローバルログ                             | Escape
F7                          | 未読ポインタ設定                           | Escape
F7 Enter                    | Space 変更                                 | Escape Escape
F8                          | Quick VAN  受信                            | Escape
F9                          | Binary MAIL                                | Escape
F9 Enter Escape Enter       | 送信タイトル                               | Escape
F10                         | ログアウトしますか\(\[Yes\]/No\)           | n
Up                          | 番号またはコマンド=                        | Escape
PageUp                      | 番号またはコマンド=                        | Escape
TABLE

# F10 on line logs out and never quits; F10 off line then quits.
press_each "F10 y"
wait_for '回線が切断されました|NO CARRIER|ご利用あり'
wait_for_file "$work/bin/TELFEE.TEL" "the logout wrote no TELFEE.TEL line"
quit_rumo
echo "PASS"
