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
# An X server of the check's own; its number is the first line of $tmp/display.
start_xvfb() {
  Xvfb -displayfd 5 -nolisten tcp -screen 0 1280x800x24 5>"$tmp/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do
    [[ -s $tmp/display ]] && break
    sleep 0.1
  done
  [[ -s $tmp/display ]] || fail "Xvfb did not start"
}
