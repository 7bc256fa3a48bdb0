#!/usr/bin/env bash
# Lays the gallery drawn by the GDI+ painter under Wine beside the one the
# Linux build draws with Cairo, for the music window (empty, playing, with
# the set-up card), the settings window and the video window: one picture
# per state with Linux, Windows and their difference side by side, and the
# count of pixels that differ by more than 3 % in any channel.
#
# Usage: gallery_compare.sh BUILD BUILD-WIN [OUT]
# BUILD is a Linux build whose gallery ran (ctest -R gallery) and whose art
# (turntable, cat) the Windows gallery reads.
set -euo pipefail
linux=$(cd "$1" && pwd)
win=$(cd "$2" && pwd)
out=${3:-$win/wine-screens/compare}
mkdir -p "$out"
[[ -d $linux/gallery ]] || { echo "gallery_compare: run the gallery in $linux first" >&2; exit 1; }

export WINEPREFIX=${WINEPREFIX:-$win/wine-prefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$win/gallery"
wine "$win/velton_gallery.exe" "Z:$win/gallery" "Z:$linux" >/dev/null
wineserver --wait

for name in music-theme0-empty-1000x600 music-theme0-playing-1000x600 \
  music-theme0-setup-1000x600 settings-theme0-tab0-920x760 settings-theme1-tab1-920x760 \
  video-theme0-empty-1280x720 video-theme0-setup-1280x720; do
  a=$linux/gallery/$name.png b=$win/gallery/$name.png
  diff=$(mktemp --suffix .png)
  convert "$a" "$b" -compose difference -composite -threshold 3% "$diff"
  differing=$(compare -metric AE -fuzz 3% "$a" "$b" null: 2>&1 || true)
  convert "$a" "$b" "$diff" +append "$out/$name-linux-windows-diff.png"
  rm -f "$diff"
  echo "$name: $differing of $(identify -format '%[fx:w*h]' "$a") pixels differ"
done
