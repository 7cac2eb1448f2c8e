# Shared by the digest's browser test and scripts/screens: headless Chromium
# with a fresh profile of its own and nothing fetched from the network; the
# sandbox is left off only for root, where Chromium refuses to start with it.
# Source it with a scratch folder in $work; it sets $chromium ("" when there
# is none) and defines chromium_run ARGS..., which ends with Chromium's code.

chromium=$(command -v chromium || command -v chromium-browser || true)

chromium_run() {
  local profile
  profile=$(mktemp -d "$work/chromium-profile.XXXXXX")
  local flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
    --disable-component-update --disable-sync "--user-data-dir=$profile")
  if [[ $(id -u) -eq 0 ]]; then flags+=(--no-sandbox); fi
  # Its own chatter (D-Bus, GPU) goes to a log beside the profile.
  timeout 120 "$chromium" "${flags[@]}" "$@" 2>>"$work/chromium.log"
}
