#!/usr/bin/env bash
# The UI thread under held keys and a long drag, measured by the player
# itself (its `ui handlers` line at exit: how long each event and each batch
# of posted work took on the UI thread):
#  - Right held for 5 s at 30 presses a second while a track plays;
#  - the seek bar dragged back and forth for 5 s at 60 pointer moves a second.
#  - the settings window's five tabs clicked in turn for 5 s at 10 clicks a
#    second, then the cache limit typed in 20 times.
# Also the player's CPU while a 5-minute MP3 plays in the window for 30 s.
# Usage: bench/ui_stall.sh [path/to/velton]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/velton}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

source "$root/bench/xvfb.sh"
start_xvfb
cp "$exe" "$work/velton"
ffmpeg -v error -f lavfi -i "sine=frequency=330:duration=300" -ac 2 -b:a 192k "$work/track.mp3"

start_player() {
  rm -rf "$work/data"
  "$work/velton" "$work/track.mp3" 2>/dev/null &
  pid=$!
  for _ in $(seq 400); do grep -q 'diag: state 3 in' "$work/data/velton.log" 2>/dev/null && break; sleep 0.05; done
  win=$(xdotool search --onlyvisible --name '^VELTON Music$' | head -1)
  sleep 1
  mark=$(wc -l < "$work/data/velton.log")
}

# The whole run's figures, then the stalls while the input was going on
# (start-up has its own: the first paint, the engine's start).
stop_player() {
  during=$(tail -n +"$((mark + 1))" "$work/data/velton.log" | sed -n 's/.*diag: ui stall \([0-9.]*\) ms.*/\1/p' | sort -n | tr '\n' ' ')
  kill -TERM "$pid"; wait "$pid" || true
  sed -n 's/.*diag: \(ui handlers.*\)/\1/p' "$work/data/velton.log"
  echo "  stalls over 16 ms during the input: ${during:-none}"
}

echo -n "Right held 5 s at 30/s: "
start_player
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" --delay 33 --repeat 150 Right
stop_player

echo -n "seek bar dragged 5 s at 60 moves/s: "
start_player
# The waveform of the 1000 x 600 window: x 40 .. 598, middle at y 360.
xdotool mousemove --window "$win" 100 360 mousedown 1
for i in $(seq 300); do
  x=$(( 60 + (i * 7) % 520 ))
  xdotool mousemove --window "$win" "$x" 360
  sleep 0.0167
done
xdotool mouseup 1
stop_player

echo -n "settings tabs clicked 5 s at 10/s, the cache limit typed 20 times: "
start_player
xdotool key --window "$win" ctrl+comma
for _ in $(seq 100); do
  set=$(xdotool search --onlyvisible --name '^VELTON 設定$' | head -1)
  [[ -n $set ]] && break
  sleep 0.05
done
sleep 0.5
for i in $(seq 50); do
  xdotool mousemove --window "$set" 100 $(( 105 + 49 * (i % 5) )) click 1
  sleep 0.1
done
xdotool mousemove --window "$set" 100 203 click 1
for i in $(seq 20); do
  xdotool mousemove --window "$set" 790 428 click 1
  xdotool key --window "$set" --delay 30 1 2 3 BackSpace 4 Return
done
stop_player

echo -n "CPU while the MP3 plays for 30 s: "
start_player
c0=$(cpu_ns "$pid"); sleep 30; c1=$(cpu_ns "$pid")
echo "$(( (c1 - c0) / 300000000 )).$(( (c1 - c0) / 30000000 % 10 )) % of one core"
stop_player >/dev/null
