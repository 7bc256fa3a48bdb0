#!/usr/bin/env bash
# Runs a Windows program of the build under Wine on the X server in DISPLAY,
# in a Wine prefix kept for the tests that need a desktop. The other tests'
# prefix has its Wine server started without a display, and a server that
# started so never makes windows, whatever DISPLAY its programs have.
# Usage: wine_desktop.sh BUILD-WIN PROGRAM [ARGUMENTS...]
set -euo pipefail
build=$1
shift
export WINEPREFIX=$build/wine-desktop-prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  wineboot --init >/dev/null 2>&1
  wineserver --wait
fi
trap 'wineserver --kill >/dev/null 2>&1 || true' EXIT
# The tests expect 96 DPI (the smoke test changes it for a while).
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
wine "$@"
