#!/usr/bin/env bash
# Whole-process playback figures of the built player on its own Xvfb:
#  - time from process start to audible playback (engine state 3, the
#    player's own diagnostic line) for a WAV, an MP3 and an MP4;
#  - CPU and memory while a 5-minute 192 kbit/s MP3 plays, and while it is
#    paused. Keys come with the screens, so the pause is the one a video
#    start causes (pause_other_window): a one-second silent clip starts in
#    the video window, pauses the music and ends.
# Usage: bench/playback.sh [path/to/velton] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/velton}
runs=${2:-10}
work=$(mktemp -d)
pid=
trap 'kill $pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

source "$root/bench/xvfb.sh"
start_xvfb
cp "$exe" "$work/velton"
media=$work/media
mkdir -p "$media"
ff() { ffmpeg -nostdin -loglevel error -y "$@"; }
ff -f lavfi -i "sine=frequency=440:duration=5" -ac 2 "$media/tone.wav"
ff -f lavfi -i "sine=frequency=440:duration=5" -ac 2 -b:a 192k "$media/tone.mp3"
ff -f lavfi -i "testsrc=size=640x360:rate=25:duration=5" -f lavfi -i "sine=duration=5" \
  -shortest -pix_fmt yuv420p "$media/clip.mp4"
ff -f lavfi -i "anoisesrc=color=pink:duration=300:amplitude=0.3" -ac 2 -ar 44100 -b:a 192k \
  "$media/long.mp3"
ff -f lavfi -i "testsrc=size=320x240:rate=25:duration=1" -an -pix_fmt yuv420p "$media/short.mp4"

log=$work/data/velton.log
wait_log() { # pattern, tries of 10 ms
  for _ in $(seq "${2:-2000}"); do grep -q "$1" "$log" 2>/dev/null && return 0; sleep 0.01; done
  echo "not seen in the log: $1" >&2
  exit 1
}
status() { awk -v k="$1:" '$1 == k {print $2}' /proc/"$pid"/status; }

for f in tone.wav tone.mp3 clip.mp4; do
  times=() walls=()
  for _ in $(seq "$runs"); do
    rm -rf "$work/data"
    t0=$(date +%s%N)
    "$work/velton" "$media/$f" &
    pid=$!
    wait_log 'diag: state 3 in'
    t1=$(date +%s%N)
    times+=("$(sed -n 's/.*diag: state 3 in .* \([0-9.]*\) ms after start.*/\1/p' "$log" | head -1)")
    walls+=("$(( (t1 - t0) / 1000000 ))")
    kill -TERM "$pid"; wait "$pid"
  done
  echo "start to state 3, $f ($runs runs): player's clock $(stats "${times[@]}") ms; command line to the log line seen $(stats "${walls[@]}") ms"
done

rm -rf "$work/data"
"$work/velton" "$media/long.mp3" &
pid=$!
wait_log 'diag: state 3 in'
sleep 2
c0=$(cpu_ns "$pid"); sleep 10; c1=$(cpu_ns "$pid")
echo "playing a 5-minute MP3: CPU $(awk -v n=$((c1 - c0)) 'BEGIN {printf "%.2f", n / 1e9 / 10 * 100}') % of one core over 10 s, RSS $(status VmRSS) kB, peak RSS $(status VmHWM) kB"

"$work/velton" "$media/short.mp4"
wait_log 'diag: state 4 in "VELTON Music"'
wait_log 'diag: state 6 in "VELTON Video"'
sleep 2
c0=$(cpu_ns "$pid"); sleep 10; c1=$(cpu_ns "$pid")
echo "paused (the video window idle after its clip): CPU $(awk -v n=$((c1 - c0)) 'BEGIN {printf "%.2f", n / 1e9 / 10 * 100}') % over 10 s, RSS $(status VmRSS) kB, peak RSS $(status VmHWM) kB"
kill -TERM "$pid"; wait "$pid"; pid=
