# Shared by the install checks: a temporary folder, and a clean-up that ends
# the player and the X server they may start. Source it after `set -euo pipefail`.
tmp=$(mktemp -d)
xvfb=""
player=""
cleanup() {
  [[ -n $player ]] && kill -KILL "$player" 2>/dev/null || true
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
  chmod -R u+w "$tmp" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
