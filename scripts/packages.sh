# Sourced by the set-up scripts: the Debian packages each job needs, and
# require_packages, which installs the missing ones (as root) or names the
# one apt-get line to run and stops.

build_packages=(cmake ninja-build g++ pkg-config libncurses-dev nlohmann-json3-dev)
# Chromium and a Japanese font for the digest's browser test; telnetd for the
# telnet test; lrzsz (sz and rz), which bench/quickvan_bench runs beside Quick VAN.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev tmux inetutils-telnetd chromium fonts-ipafont-gothic lrzsz)
# CI's checks besides the tests: fuzzing, formatting, lint.
check_packages=(clang libclang-rt-14-dev clang-format clang-tidy)

require_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "no dpkg here: make sure these are installed: $*" >&2
    return 0
  fi
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages. Run:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}
