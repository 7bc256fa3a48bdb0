#!/usr/bin/env bash
# Builds the Windows build (scripts/build-windows.sh) and runs its tests under
# Wine with ctest, in a Wine prefix of its own inside the build folder. No
# display is needed. Extra arguments go to ctest (for example -R path).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-win}
BUILD_DIR=$build "$root/scripts/build-windows.sh"

export WINEPREFIX=$build/wine-prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  echo "test-windows: making the Wine prefix $WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  wineserver --wait
fi
# One Wine server for the whole run, so each test program starts quickly;
# it is ended when the run ends, whatever happens. Wine's own background
# programs are started here, with their output going nowhere: started by the
# first test instead, they would hold ctest's output pipe open after it.
wineserver --persistent
trap 'wineserver --kill >/dev/null 2>&1 || true' EXIT
wine cmd /c exit >/dev/null 2>&1 </dev/null
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
