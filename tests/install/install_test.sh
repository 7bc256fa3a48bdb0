#!/usr/bin/env bash
# Installs the built tree into a temporary prefix and checks what a desktop
# needs from it: the launcher validates, the application icon exists at each
# size with that many pixels (and as a scalable file), and the installed
# player, started through bin/velton, finds the art beside its executable,
# and keeps its data in the user's folder when its own is not writable.
#
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/common.sh"

prefix=$tmp/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

# The launcher: desktop-file-validate prints every error and hint it finds.
entry=$prefix/share/applications/velton-player.desktop
[[ -f $entry ]] || fail "no launcher at $entry"
report=$(desktop-file-validate "$entry" 2>&1) || fail "launcher invalid: $report"
[[ -z $report ]] || fail "launcher has remarks: $report"
grep -qx 'Exec=velton %F' "$entry" || fail "launcher does not run velton %F"

# The icon at each size, with the pixel size its folder names.
for side in 16 22 24 32 48 64 128 256 512; do
  png=$prefix/share/icons/hicolor/${side}x${side}/apps/velton-player.png
  [[ -f $png ]] || fail "no icon $png"
  got=$(identify -format '%w %h' "$png")
  [[ $got == "$side $side" ]] || fail "$png is $got pixels, not $side x $side"
done
svg=$prefix/share/icons/hicolor/scalable/apps/velton-player.svg
python3 -c 'import sys, xml.etree.ElementTree as E
r = E.parse(sys.argv[1]).getroot()
sys.exit(0 if r.tag == "{http://www.w3.org/2000/svg}svg" and len(r) > 0 else 1)' "$svg" ||
  fail "no usable scalable icon at $svg"

# The command is a link to the executable that keeps its assets beside it.
[[ -L $prefix/bin/velton ]] || fail "bin/velton is not a link"
[[ $(readlink -f "$prefix/bin/velton") == "$(readlink -f "$prefix/lib/velton-player/velton")" ]] ||
  fail "bin/velton does not lead to lib/velton-player/velton"
for icon in logo settings repeat; do
  [[ -f $prefix/lib/velton-player/assets/icons/$icon.png ]] || fail "no installed $icon.png"
done
# The manual the settings' licence button opens, beside the executable.
check_manual "$prefix/lib/velton-player/README-JA.html"
# The dancing cat's 24 poses, drawn at build time, beside the icons.
cats=$(find "$prefix/lib/velton-player/assets/dance-cat" "$prefix/lib/velton-player/assets/dance-cats" \
  -name 'cat_*.png' 2>/dev/null | wc -l)
[[ $cats -eq 24 ]] || fail "$cats cat poses installed, not 24"

# Started by its command name, as the launcher starts it, on a display of its own.
start_xvfb
display=:$(head -n1 "$tmp/display")

# start_player LOG TEXT [ENV...]: starts the installed player by its command
# name with the environment given, waits for TEXT in LOG (a line written
# once the window is up, so the player already answers SIGTERM), then ends
# it with SIGTERM and expects a normal exit.
start_player() {
  local log=$1 want=$2
  shift 2
  (cd "$tmp" && exec env PATH="$prefix/bin:$PATH" DISPLAY="$display" NO_AT_BRIDGE=1 \
    VELTON_DIAGNOSTICS=1 "$@" velton >/dev/null 2>&1) &
  player=$!
  for _ in $(seq 200); do
    grep -qF "$want" "$log" 2>/dev/null && break
    sleep 0.1
  done
  grep -qF "$want" "$log" 2>/dev/null || fail "no \"$want\" in the log: $(cat "$log" 2>/dev/null)"
  grep -q 'icon missing' "$log" && fail "the installed player missed an icon: $(grep 'icon missing' "$log")"
  kill -TERM "$player"
  local status=0
  wait "$player" || status=$?
  player=""
  [[ $status == 0 ]] || fail "the installed player ended with status $status"
}

start_player "$prefix/lib/velton-player/data/velton.log" \
  "icon loaded \"$prefix/lib/velton-player/assets/icons/logo.png\""
[[ ! -e $prefix/bin/data ]] || fail "the player made its data folder beside the link"

# Installed for real, the program's folder is not the user's to write: the
# data goes to the user's own folder. As root, the start runs as nobody
# (the data folder made above stays root's); otherwise the folder is made
# read-only.
chmod 755 "$tmp"
xdg=$tmp/xdg
mkdir -m 777 "$xdg"
as_user=()
if [[ $(id -u) == 0 ]]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
  rm -rf "$prefix/lib/velton-player/data"
  chmod a-w "$prefix/lib/velton-player"
fi
start_player "$xdg/velton-player/velton.log" \
  "icon loaded \"$prefix/lib/velton-player/assets/icons/logo.png\"" \
  XDG_DATA_HOME="$xdg" "${as_user[@]}"
grep -qF "data: $prefix/lib/velton-player/data cannot be written; using $xdg/velton-player" \
  "$xdg/velton-player/velton.log" || fail "the player did not say it moved its data"
chmod u+w "$prefix/lib/velton-player"
echo "install: OK"
