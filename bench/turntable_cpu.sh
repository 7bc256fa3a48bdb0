#!/usr/bin/env bash
# What the turning record costs the player: its CPU while a 3-minute MP3
# without cover art plays for 30 s (the record turns), against the same
# audio with a cover (the record is not drawn), at scale 1 on a 1366 x 768
# Xvfb and at scale 2 (GDK_SCALE=2) on a 2732 x 1536 one.
# With VELTON_BENCH_WM=1 openbox runs on each display, as a window manager
# does on any desktop (GDK then synchronises each frame with it, which costs
# more per tick of the record than the round trip it makes on every frame
# without one, asking whether one has come).
# Beside them, the yardstick bench/bare_ticker.cpp (built as bench/bare_ticker
# beside the player): a bare GTK window that only puts a square the size of
# the label's on itself every 16 ms. What it costs, any 16 ms repaint costs
# on this machine, before a single pixel is drawn.
# Usage: bench/turntable_cpu.sh [path/to/velton] [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/velton}
seconds=${2:-30}
ticker=$(dirname "$exe")/bench/bare_ticker
work=$(mktemp -d)
pid=
xvfb=
wm=
trap 'kill $pid $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

source "$root/bench/xvfb.sh"
cp "$exe" "$work/velton"
cp -r "$(dirname "$exe")/assets" "$work/assets"
media=$work/media
mkdir -p "$media"
ff() { ffmpeg -nostdin -loglevel error -y "$@"; }
ff -f lavfi -i "anoisesrc=color=pink:duration=180:amplitude=0.3" -ac 2 -ar 44100 -b:a 192k \
  "$media/plain.mp3"
# The picture stays out of the music's folder, where the engine would take it
# for the cover of every file there.
ff -f lavfi -i "testsrc=size=600x600:duration=1" -frames:v 1 "$work/picture.png"
ff -i "$media/plain.mp3" -i "$work/picture.png" -map 0:a -map 1:v -c:a copy -c:v png \
  -disposition:v attached_pic -id3v2_version 3 "$media/covered.mp3"
export XDG_CACHE_HOME=$work/cache

log=$work/data/velton.log

# play FILE: the player's CPU in % of one core over the seconds, once it plays.
play() {
  rm -rf "$work/data"
  "$work/velton" "$1" 2>/dev/null &
  pid=$!
  wait_log 'diag: state 3 in'
  sleep 3
  c0=$(cpu_ns "$pid"); u0=$(ui_ns "$pid"); sleep "$seconds"; c1=$(cpu_ns "$pid"); u1=$(ui_ns "$pid")
  kill -TERM "$pid"; wait "$pid" || true; pid=
  awk -v n=$((c1 - c0)) -v u=$((u1 - u0)) -v s="$seconds" \
    'BEGIN {printf "%.2f %.2f\n", n / 1e9 / s * 100, u / 1e9 / s * 100}'
}
# The UI thread's share alone: the record is drawn there, while the audio
# threads' share moves by more than the record costs from run to run.
ui_ns() { awk '{print $1}' /proc/"$1"/schedstat; }

for scale in 1 2; do
  kill $wm $xvfb 2>/dev/null || true
  wm=
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 $((1366 * scale))x$((768 * scale))x24 -nolisten tcp -noreset 2>/dev/null &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do [[ $(wc -l < "$work/display") -ge 1 ]] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")" NO_AT_BRIDGE=1 VELTON_DIAGNOSTICS=1 GDK_SCALE=$scale
  if [[ ${VELTON_BENCH_WM:-0} == 1 ]]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
  read -r turning turningUI < <(play "$media/plain.mp3")
  grep -q 'diag: turntable on in' "$log" || echo "the record did not turn" >&2
  read -r covered coveredUI < <(play "$media/covered.mp3")
  # The record may turn for a moment until the cover is read.
  grep 'diag: turntable' "$log" | tail -1 | grep -q ' on in' && echo "the record turns over the cover" >&2
  floor=
  if [[ -x $ticker ]]; then
    "$ticker" $((56 * scale)) 2>/dev/null &
    pid=$!
    sleep 3
    f0=$(cpu_ns "$pid"); sleep "$seconds"; f1=$(cpu_ns "$pid")
    kill -TERM "$pid"; wait "$pid" || true; pid=
    floor=$(awk -v n=$((f1 - f0)) -v s="$seconds" 'BEGIN {printf "%.2f", n / 1e9 / s * 100}')
  fi
  echo "scale $scale: record turning $turning %, with a cover $covered % of one core over $seconds s;" \
    "the record costs $(awk -v a="$turning" -v b="$covered" 'BEGIN {printf "%.2f", a - b}') %;" \
    "UI thread $turningUI % against $coveredUI %: $(awk -v a="$turningUI" -v b="$coveredUI" 'BEGIN {printf "%.2f", a - b}') %${floor:+; the bare 16 ms ticker $floor %}"
done
