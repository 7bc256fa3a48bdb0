#!/usr/bin/env bash
# Starts velton.exe under Wine on an X server of its own, as a person would,
# and looks at it: the music window with the set-up card when no engine is
# installed (the download question answered "no"), the music, video and
# settings windows with the stand-in engine, a second start handing its
# path to the first, a settings tab switched by a click, the settings file
# written at exit. Each window is saved as a PNG
# in the screenshot folder.
#
# Usage: smoke_test.sh BUILD-WIN [SCREENSHOT-FOLDER]
set -euo pipefail
# An X server of its own (tests/windows/desktop/with_xvfb.sh).
if [[ -z ${VELTON_SMOKE_DISPLAY:-} ]]; then
  exec env VELTON_SMOKE_DISPLAY=1 bash "$(dirname "$0")/desktop/with_xvfb.sh" bash "$0" "$@"
fi
build=$(cd "$1" && pwd)
shots=${2:-$build/wine-screens}
mkdir -p "$shots"
runs=$(mktemp -d "$build/smoke-XXXXXX")

# The desktop tests' own prefix (see desktop/wine_desktop.sh).
export WINEPREFIX=$build/wine-desktop-prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export VELTON_DIAGNOSTICS=1
unset WAYLAND_DISPLAY

cleanup() {
  wineserver --kill >/dev/null 2>&1 || true
  rm -rf "$runs"
}
trap cleanup EXIT

fail() {
  echo "smoke: FAILED: $*" >&2
  exit 1
}

[[ -n ${DISPLAY:-} ]] || fail "no X server"

if [[ ! -f $WINEPREFIX/system.reg ]]; then
  wineboot --init >/dev/null 2>&1
  wineserver --wait
fi
wineserver --persistent
wine cmd /c exit >/dev/null 2>&1 </dev/null
# 96 DPI, whatever an earlier run that stopped half-way left behind.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
# Wine's own dialog face has no kana: the message boxes borrow the missing
# glyphs from the Japanese face, as a Japanese Windows does from its own.
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
  /t REG_MULTI_SZ /d 'NotoSansCJK-Regular.ttc,Noto Sans CJK JP' /f >/dev/null 2>&1

# A player folder of its own (so its data folder starts empty): the
# executable, its art and manual, and optionally the stand-in engine.
player_folder() {
  local dir=$runs/$1 engine=$2
  mkdir -p "$dir"
  ln "$build/velton.exe" "$dir/velton.exe"
  cp -rl "$build/assets" "$dir/assets"
  if [[ $engine == engine ]]; then
    mkdir -p "$dir/runtime/plugins"
    cp "$build/tests/windows/fake_libvlc.dll" "$dir/runtime/libvlc.dll"
    cp "$build/tests/windows/fake_libvlccore.dll" "$dir/runtime/libvlccore.dll"
  fi
  echo "$dir"
}

# The X window of the top-level Wine window with this exact title.
window_id() {
  xwininfo -root -tree 2>/dev/null | grep -F " \"$1\": (" | awk '{print $1; exit}'
}

wait_window() {
  local id
  for _ in $(seq 300); do
    id=$(window_id "$1")
    if [[ -n $id ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# The window's left, top, width and height on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# Clicks at a point given from the window's top-left (or, negative, from its right).
click() {
  local id=$1 dx=$2 dy=$3 x y w h
  read -r x y w h < <(geometry "$id")
  ((dx < 0)) && dx=$((w + dx))
  xdotool mousemove $((x + dx)) $((y + dy)) click 1
}

shot() {
  sleep "${3:-1.5}"
  import -window "$1" "$shots/$2" 2>/dev/null
  echo "smoke: $shots/$2"
}

wait_gone() {
  for _ in $(seq 100); do
    [[ -z $(window_id "$1") ]] && return 0
    sleep 0.1
  done
  return 1
}

# 1. No engine: the question about the download, declined; the set-up card.
dir=$(player_folder setup none)
(cd "$dir" && exec wine velton.exe >"$dir/out.txt" 2>&1) &
player=$!
music=$(wait_window "VELTON Music") || fail "no music window"
question=$(wait_window "VELTON Player") || fail "no download question"
shot "$question" wine-download-question.png 0.5
read -r qx qy qw qh < <(geometry "$question")
# "No" is the right-hand of the two buttons at the bottom of the box.
xdotool mousemove $((qx + qw - 152)) $((qy + qh - 22)) click 1
wait_gone "VELTON Player" || fail "the question stayed"
shot "$music" wine-setup-card.png
grep -q "diag:" "$dir/data/velton.log" || fail "no diagnostics in the log"
# The close button, the last of the title bar's buttons.
click "$music" -34 26
wait_gone "VELTON Music" || fail "the music window did not close"
wait "$player" || fail "the player ended with status $?"
[[ -s $dir/data/settings.json ]] || fail "no settings file at exit"
grep -q '"version"' "$dir/data/settings.json" || fail "settings file without its version"
echo "smoke: settings written at exit ($(wc -c <"$dir/data/settings.json") bytes)"

# 2. With the stand-in engine: the music window, then the settings window
# from the gear, a tab switched by a click.
dir=$(player_folder music engine)
(cd "$dir" && exec wine velton.exe >"$dir/out.txt" 2>&1) &
player=$!
music=$(wait_window "VELTON Music") || fail "no music window"
[[ -z $(window_id "VELTON Player") ]] || fail "a message box over the music window"
shot "$music" wine-music-window.png 3
# A second start hands its path to the running player and ends at once.
: >"$dir/song.mp3"
(cd "$dir" && timeout 60 wine velton.exe song.mp3 >"$dir/second.txt" 2>&1) ||
  fail "the second start ended with status $?"
for _ in $(seq 100); do
  grep -q "diag: forwarded 1 paths" "$dir/data/velton.log" && break
  sleep 0.1
done
grep -q "diag: forwarded 1 paths" "$dir/data/velton.log" || fail "the path was not forwarded"
[[ $(xwininfo -root -tree | grep -cF ' "VELTON Music": (') == 1 ]] ||
  fail "the second start opened a window of its own"
echo "smoke: a second start forwarded its path and ended"
# Music fullscreen: the visualizer's place under its header; the header's
# last button comes back.
click "$music" -412 534
sleep 2
read -r _ _ fw fh < <(geometry "$music")
[[ "$fw x $fh" == "1920 x 1200" ]] || fail "music fullscreen covers $fw x $fh"
shot "$music" wine-music-fullscreen.png 1
click "$music" -77 23
sleep 2
read -r _ _ fw fh < <(geometry "$music")
[[ "$fw x $fh" == "1000 x 600" ]] || fail "back from music fullscreen at $fw x $fh"
click "$music" -197 26
settings=$(wait_window "VELTON 設定") || fail "no settings window"
shot "$settings" wine-settings-window.png
click "$settings" 120 170
shot "$settings" wine-settings-tab1.png
cmp -s "$shots/wine-settings-window.png" "$shots/wine-settings-tab1.png" &&
  fail "the tab did not switch"
click "$settings" -34 26
wait_gone "VELTON 設定" || fail "the settings window did not close"
click "$music" -34 26
wait_gone "VELTON Music" || fail "the music window did not close"
wait "$player" || fail "the player ended with status $?"

# 3. A video file on the command line opens the video window.
dir=$(player_folder video engine)
: >"$dir/clip.mp4"
(cd "$dir" && exec wine velton.exe clip.mp4 >"$dir/out.txt" 2>&1) &
player=$!
video=$(wait_window "VELTON Video") || fail "no video window"
shot "$video" wine-video-window.png 3
# Fullscreen from the control bar's last button: the window covers the
# screen, the overlays come up when the pointer nears the bottom edge.
click "$video" -49 629
sleep 2
read -r _ _ fw fh < <(geometry "$video")
[[ "$fw x $fh" == "1920 x 1200" ]] || fail "fullscreen covers $fw x $fh, not the screen"
xdotool mousemove 960 1190
shot root wine-video-fullscreen-overlay.png 2
# The overlay's own fullscreen button brings the window back as it was.
click "$video" -46 1133
sleep 2
read -r _ _ fw fh < <(geometry "$video")
[[ "$fw x $fh" == "1000 x 700" ]] || fail "back from fullscreen at $fw x $fh"
shot "$video" wine-video-after-fullscreen.png 1
click "$video" -34 26
wait_gone "VELTON Video" || fail "the video window did not close"
wait "$player" || fail "the player ended with status $?"

# 4. At 144 DPI the windows open scaled by 1.5, drawn at that scale.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
dir=$(player_folder dpi engine)
(cd "$dir" && exec wine velton.exe >"$dir/out.txt" 2>&1) &
player=$!
music=$(wait_window "VELTON Music") || fail "no music window at 144 DPI"
shot "$music" wine-music-window-144dpi.png 3
read -r _ _ mw mh < <(geometry "$music")
echo "smoke: music window at 144 DPI is $mw x $mh"
click "$music" -51 39
wait_gone "VELTON Music" || fail "the music window at 144 DPI did not close"
wait "$player" || fail "the player ended with status $?"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
echo "smoke: passed"
