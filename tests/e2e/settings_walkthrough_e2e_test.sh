#!/usr/bin/env bash
# A new user's first run, set up through F2 alone: from an empty home, the
# access point that dials vanhost, user 1 with the demo ID and password, two
# services (PCSOFT, and the circle C0001 with its password), their reading
# settings and unread pointers, and pattern 1 over both; then F7 runs the
# pattern against vanhost, and the services' logs and the call's fee line
# are written. No file of the home is written but by rumo.
# Usage: settings_walkthrough_e2e_test.sh RUMO VANHOST DEMO_JSON.
# Exit 77 (skipped) without tmux.
set -euo pipefail

session="rumo-walkthrough-e2e"
# shellcheck source=tmux_session.sh
source "$(dirname "$0")/tmux_session.sh"
# shellcheck source=settings_keys.sh
source "$(dirname "$0")/settings_keys.sh"
vanhost=$2
data=$3

start_vanhost "$data" "$vanhost"

keys "RUMO=$work/home $work/bin/rumo; echo rumo-ended \$?" Enter
wait_for '快適な通信'
press Escape
wait_gone '快適な通信'

set_user 1 rum00002 wakaba
set_internal_quick_van
set_access_point "デモホスト" "127.0.0.1:$port" 1 1
register_service 0 pcsoft 0
register_service 1 c0001 2 maru
set_room 0 0 1 1 -
set_room 1 0 1 1 -
set_pointer 0 1 1
set_pointer 1 1 1
set_pattern 1 "Walk-through" 4 5

# F7: the pattern run, access point 1, pattern 1, hang up afterwards.
keys F7
wait_for '巡回パターン実行'
keys Down Down Enter
wait_for 'デモホスト'
keys Enter
wait_for 'Walk-through'
keys Enter
wait_for '回線 切断'
keys Down Enter
wait_for_file "$work/bin/TELFEE.TEL" "the patrol never ended with the call's fee line"

# The new messages past each pointer are in the services' logs.
sjis() { iconv -f UTF-8 -t CP932 <<<"$1" | tr -d '\n'; }
for logged in "PCSOFT 未読ポインタ" "CIRCLE Re:入会しました"; do
  LC_ALL=C grep -rqF "$(sjis "${logged#* }")" "$work/bin/${logged%% *}" || fail "no log of ${logged%% *}/ holds \"${logged#* }\""
done
if grep -rq wakaba "$work/bin" "$work/vanhost.log"; then fail "the user's password was written in plain text"; fi

quit_rumo
echo "PASS"
