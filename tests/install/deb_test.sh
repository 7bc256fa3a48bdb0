#!/usr/bin/env bash
# Builds the Debian package and checks it as a fresh Debian 12 machine would
# meet it, without the minutes a whole new system takes: apt resolves the
# package's dependencies against the package lists as if nothing were
# installed; the package's files are unpacked into an empty root, where the
# launcher validates, GTK's icon theme lookup finds the application icon,
# xdg-mime makes the player the default for audio/mpeg, and the unpacked
# player, started by its command, keeps its data in the user's XDG folder.
#
#   deb_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/common.sh"
# Debian's own interpreter: the GObject bindings are a Debian package.
py=/usr/bin/python3

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/pkg" >/dev/null
deb=$tmp/pkg/velton-player_1.0.0_amd64.deb
[[ -f $deb ]] || fail "cpack made no $deb"
dpkg-deb --field "$deb" Depends | grep -q 'libvlc5' || fail "the package does not depend on libvlc5"

# Every dependency, and theirs, can be had on a machine with nothing
# installed: an empty dpkg status stands for the fresh system.
if compgen -G "/var/lib/apt/lists/*_Packages*" >/dev/null; then
  : >"$tmp/empty-status"
  plan=$(apt-get install --simulate -o Dir::State::status="$tmp/empty-status" "$deb" 2>&1) ||
    fail "the dependencies do not resolve on a fresh system: $plan"
  grep -q '^Inst velton-player ' <<<"$plan" || fail "apt would not install the package: $plan"
  for dep in libvlc5 vlc-plugin-base libgtk-3-0 fonts-noto-cjk; do
    grep -q "^Inst $dep " <<<"$plan" || fail "a fresh system would not get $dep"
  done
else
  echo "deb: no package lists (apt-get update); dependency resolution not checked" >&2
fi

root=$tmp/root
dpkg-deb -x "$deb" "$root"
check_manual "$root/usr/lib/velton-player/README-JA.html"
cats=$(find "$root/usr/lib/velton-player/assets/dance-cat" "$root/usr/lib/velton-player/assets/dance-cats" \
  -name 'cat_*.png' 2>/dev/null | wc -l)
[[ $cats -eq 24 ]] || fail "the package holds $cats cat poses, not 24"
share=$root/usr/share
report=$(desktop-file-validate "$share/applications/velton-player.desktop" 2>&1) ||
  fail "launcher invalid: $report"
[[ -z $report ]] || fail "launcher has remarks: $report"

# The icon theme as GTK looks it up, with the package's folder among the
# system's (the hicolor theme's index comes from its own package).
gtk-update-icon-cache -q -f -t "$share/icons/hicolor"
for side in 16 48 128 512; do
  found=$(XDG_DATA_DIRS="$share:/usr/share" "$py" - "$side" <<'EOF'
import sys
import gi
gi.require_version("Gtk", "3.0")
from gi.repository import Gtk
info = Gtk.IconTheme.new().lookup_icon("velton-player", int(sys.argv[1]), 0)
print(info.get_filename() if info else "")
EOF
  )
  [[ $found == "$share/icons/hicolor/${side}x${side}/apps/velton-player.png" ]] ||
    fail "the icon theme gave \"$found\" for velton-player at $side"
done

# The user's choice of player for MP3 files, in folders of the test's own.
# xdg-mime passes over a launcher whose command is not on the path, as
# /usr/bin/velton is once installed; other players on this machine must
# not win.
export XDG_DATA_HOME=$tmp/xdg-data XDG_CONFIG_HOME=$tmp/xdg-config
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
export XDG_DATA_DIRS="$share:/usr/share"
PATH="$root/usr/bin:$PATH" xdg-mime default velton-player.desktop audio/mpeg
got=$(PATH="$root/usr/bin:$PATH" xdg-mime query default audio/mpeg)
[[ $got == velton-player.desktop ]] || fail "xdg-mime names \"$got\" for audio/mpeg"
grep -q 'audio/mpeg=velton-player.desktop' "$XDG_CONFIG_HOME/mimeapps.list" ||
  fail "no audio/mpeg line in the user's mimeapps.list"

# The unpacked player, started by its command as the launcher starts it,
# cannot write beside its executable (as root it runs as nobody) and keeps
# its data in the user's folder.
start_xvfb
chmod 755 "$tmp"
chmod 777 "$XDG_DATA_HOME"
as_user=()
if [[ $(id -u) == 0 ]]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
chmod a-w "$root/usr/lib/velton-player"
log=$XDG_DATA_HOME/velton-player/velton.log
(cd "$tmp" && exec env PATH="$root/usr/bin:$PATH" DISPLAY=":$(head -n1 "$tmp/display")" \
  NO_AT_BRIDGE=1 VELTON_DIAGNOSTICS=1 DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/no-bus" \
  "${as_user[@]}" velton >/dev/null 2>&1) &
player=$!
for _ in $(seq 200); do
  grep -q 'diag: first paint' "$log" 2>/dev/null && break
  sleep 0.1
done
grep -q 'diag: first paint' "$log" 2>/dev/null || fail "the unpacked player did not start: $(cat "$log" 2>/dev/null)"
grep -qF "data: $root/usr/lib/velton-player/data cannot be written; using $XDG_DATA_HOME/velton-player" \
  "$log" || fail "the player did not say it moved its data: $(cat "$log")"
grep -q 'icon missing' "$log" && fail "the unpacked player missed an icon"
kill -TERM "$player"
status=0
wait "$player" || status=$?
player=""
[[ $status == 0 ]] || fail "the unpacked player ended with status $status"
[[ -f $XDG_DATA_HOME/velton-player/settings.json ]] || fail "no settings in the user's folder"
[[ ! -e $root/usr/lib/velton-player/data ]] || fail "the player wrote beside its executable"
echo "deb: OK"
