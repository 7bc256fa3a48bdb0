#!/usr/bin/env bash
# CPU and memory of the built player playing a 2-minute 1080p H.264 video,
# in its window and in fullscreen, side by side with mpv playing the same
# file on the same Xvfb, the same way (window of the same size, then
# fullscreen), in alternation: player, mpv, player, mpv ... for each mode.
# Each sample is 15 s of CPU time (all threads) after 5 s of settling; the
# RSS is read at the end of the sample. Both play the audio to nothing.
# Usage: [MODES="0 1"] bench/video_compare.sh [path/to/velton] [rounds]
# (mode 0 the window, 1 fullscreen)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/velton}
rounds=${2:-2}
work=$(mktemp -d)
pid=
trap 'kill $pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

source "$root/bench/xvfb.sh"
need_mpv
start_xvfb
cp "$exe" "$work/velton"
film=$work/film.mp4
ffmpeg -nostdin -loglevel error -y -f lavfi -i "testsrc2=size=1920x1080:rate=30:duration=120" \
  -f lavfi -i "sine=frequency=330:duration=120" -c:v libx264 -preset ultrafast -crf 23 \
  -pix_fmt yuv420p -c:a aac -b:a 128k "$film"

log=$work/data/velton.log
wait_log() {
  for _ in $(seq 3000); do grep -q "$1" "$log" 2>/dev/null && return 0; sleep 0.01; done
  echo "not seen in the log: $1" >&2
  exit 1
}
# CPU time in whole nanoseconds (the shared helper prints large sums in
# exponent form, which shell arithmetic cannot read).
cpu() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
# CPU % of one core over 15 s and the RSS in kB at its end.
sample() {
  sleep 5
  local c0 c1
  c0=$(cpu "$1"); sleep 15; c1=$(cpu "$1")
  echo "$(awk -v n=$((c1 - c0)) 'BEGIN {printf "%.1f", n / 1e9 / 15 * 100}') $(rss "$1")"
}

player() { # fullscreen: 0 or 1
  rm -rf "$work/data"
  "$work/velton" "$film" >/dev/null 2>&1 &
  pid=$!
  wait_log 'diag: state 3 in "VELTON Video"'
  if [[ $1 == 1 ]]; then
    local id
    id=$(xdotool search --onlyvisible --name '^VELTON Video$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    # The control bar's fullscreen button: (W - 66, H - 215 + 59 + 5 + 63), 34 x 34.
    xdotool mousemove $((X + WIDTH - 49)) $((Y + HEIGHT - 88 + 17)) click 1 >/dev/null
    wait_log 'diag: fullscreen on'
    xdotool mousemove 683 384 >/dev/null
  else
    xdotool mousemove 0 767 >/dev/null
  fi
  sample "$pid"
  kill -TERM "$pid"; wait "$pid" || true; pid=
}

mpvrun() {
  # Without a window manager mpv's --fs changes nothing: its fullscreen is
  # a borderless window over the whole screen, as the player's is.
  local place=(--geometry=1000x700+183+34)
  [[ $1 == 1 ]] && place=(--fs --no-border --geometry=1366x768+0+0)
  mpv --really-quiet --no-config --ao=null "${place[@]}" "$film" \
    >/dev/null 2>&1 &
  pid=$!
  sleep 1
  sample "$pid"
  kill -TERM "$pid"; wait "$pid" || true; pid=
}

for mode in ${MODES:-0 1}; do
  name=window; [[ $mode == 1 ]] && name=fullscreen
  pc=() pr=() mc=() mr=()
  for _ in $(seq "$rounds"); do
    read -r c r < <(player "$mode"); pc+=("$c"); pr+=("$r")
    read -r c r < <(mpvrun "$mode"); mc+=("$c"); mr+=("$r")
  done
  echo "$name, player: CPU ${pc[*]} %, RSS ${pr[*]} kB"
  echo "$name, mpv:    CPU ${mc[*]} %, RSS ${mr[*]} kB"
  awk -v a="${pc[*]}" -v b="${mc[*]}" -v c="${pr[*]}" -v d="${mr[*]}" -v n="$name" 'BEGIN {
    split(a, x); split(b, y); split(c, u); split(d, v)
    for (i in x) { sx += x[i]; sy += y[i]; su += u[i]; sv += v[i] }
    printf "%s: CPU ratio player/mpv %.2f, RSS ratio %.2f\n", n, sx / sy, su / sv }'
done
