#!/usr/bin/env bash
# The live visualizer as a whole process, on one 1920 x 1080 Xvfb: the
# player plays a 5-minute MP3 (with a cover, so the turntable does not run)
# in a 1920 x 1080 music window with the visualizer on, in Spectrum (0) and
# Classic (6) at 60 and 30 frames per second, alternating with mpv playing
# the same file through ffmpeg's showspectrum filter at 640 x 360. For each:
# frames shown per second (the player's `visualizer F fps` lines), CPU in %
# of one core, the X server's CPU meanwhile (the player leaves the stretch
# of its picture to the display) and resident memory, medians of the
# rounds; then the UI thread's stalls over 16 ms while the visualizer ran,
# and the frame rate of every mode at 60 fps.
#
# mpv is a reference tool for this comparison only (Debian package mpv; not
# a dependency of the player or its tests).
# Usage: bench/visualizer_compare.sh [path/to/velton] [rounds] [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/velton}
rounds=${2:-3}
seconds=${3:-10}
work=$(mktemp -d)
pid=
xvfb=
trap 'kill $pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

source "$root/bench/xvfb.sh"
need_mpv
start_xvfb 1920x1080
cp "$exe" "$work/velton"
cp -r "$(dirname "$exe")/assets" "$work/assets"
ff() { ffmpeg -nostdin -loglevel error -y "$@"; }
# Beeps over pink noise: the bands move, the beat detector has beats.
ff -f lavfi -i "sine=frequency=220:beep_factor=4:duration=300" \
  -f lavfi -i "anoisesrc=color=pink:duration=300:amplitude=0.1" \
  -filter_complex amix=inputs=2 -ac 2 -ar 44100 -b:a 192k "$work/plain.mp3"
ff -f lavfi -i "testsrc=size=600x600:duration=1" -frames:v 1 "$work/cover.png"
mkdir -p "$work/media"
ff -i "$work/plain.mp3" -i "$work/cover.png" -map 0:a -map 1:v -c:a copy -c:v png \
  -disposition:v attached_pic -id3v2_version 3 "$work/media/track.mp3"
track=$work/media/track.mp3
export XDG_CACHE_HOME=$work/cache
log=$work/data/velton.log


# player MODE FPS: "fps cpu rss_mib stalls" over the seconds, once the
# visualizer draws.
player() {
  rm -rf "$work/data"
  mkdir -p "$work/data"
  printf '{"visualizer": {"enabled": true, "mode": %d, "fps": %d}}\n' "$1" "$2" \
    > "$work/data/settings.json"
  "$work/velton" "$track" 2>/dev/null &
  pid=$!
  wait_log 'diag: state 3 in'
  local win
  win=$(xdotool search --onlyvisible --name '^VELTON Music$' | head -1)
  xdotool windowmove "$win" 0 0 windowsize "$win" 1920 1080
  wait_log ' fps mode '
  sleep 2
  local mark c0 c1 r x0 x1
  mark=$(wc -l < "$log")
  c0=$(cpu_ns "$pid"); x0=$(cpu_ns "$xvfb"); sleep "$seconds"; c1=$(cpu_ns "$pid"); x1=$(cpu_ns "$xvfb")
  r=$(rss "$pid")
  local lines
  lines=$(tail -n +"$((mark + 1))" "$log")
  kill -TERM "$pid"; wait "$pid" || true; pid=
  local fps stalls
  fps=$(sed -n 's/.*diag: visualizer \([0-9.]*\) fps mode.*/\1/p' <<<"$lines" |
    awk '{s += $1; n++} END {if (n) printf "%.1f", s / n; else print "none"}')
  # Each stall over 16 ms while the visualizer ran, "n" and the worst.
  stalls=$(sed -n 's/.*diag: ui stall \([0-9.]*\) ms.*/\1/p' <<<"$lines" | sort -n |
    awk '{n++; w = $1} END {printf "%d/%s", n, n ? w : "-"}')
  awk -v f="$fps" -v n=$((c1 - c0)) -v s="$seconds" -v r="$r" -v st="$stalls" -v x=$((x1 - x0)) \
    'BEGIN {printf "%s %.1f %.0f %s %.1f\n", f, n / 1e9 / s * 100, r / 1024, st, x / 1e9 / s * 100}'
}

# mpv with ffmpeg's spectrum at 640 x 360: "- cpu rss_mib -".
reference() {
  mpv --no-config --really-quiet --ao=null --vo=x11 --geometry=640x360+0+0 \
    --lavfi-complex='[aid1]asplit[ao][a];[a]showspectrum=s=640x360[vo]' "$track" &
  pid=$!
  sleep 3
  local c0 c1 r x0 x1
  c0=$(cpu_ns "$pid"); x0=$(cpu_ns "$xvfb"); sleep "$seconds"; c1=$(cpu_ns "$pid"); x1=$(cpu_ns "$xvfb")
  r=$(rss "$pid")
  kill -TERM "$pid"; wait "$pid" || true; pid=
  awk -v n=$((c1 - c0)) -v s="$seconds" -v r="$r" -v x=$((x1 - x0)) \
    'BEGIN {printf "- %.1f %.0f - %.1f\n", n / 1e9 / s * 100, r / 1024, x / 1e9 / s * 100}'
}

declare -A results
runs=("0 60" "0 30" "6 60" "6 30" "mpv")
for ((round = 1; round <= rounds; round++)); do
  for run in "${runs[@]}"; do
    if [[ $run == mpv ]]; then
      line=$(reference)
    else
      line=$(player $run)
    fi
    results[$run]+="$line"$'\n'
  done
done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
col() { awk -v c="$2" 'NF {print $c}' <<<"$1" | median; }
echo "| run (medians of $rounds, ${seconds} s each) | frames shown/s | CPU % of one core | Xvfb CPU % | RSS MiB | UI stalls > 16 ms per run (count/worst ms) |"
echo "|---|---|---|---|---|---|"
for run in "${runs[@]}"; do
  r=${results[$run]}
  case $run in
    "0 60") name="player, Spectrum, 60 fps" ;;
    "0 30") name="player, Spectrum, 30 fps" ;;
    "6 60") name="player, Classic, 60 fps" ;;
    "6 30") name="player, Classic, 30 fps" ;;
    mpv) name="mpv showspectrum 640x360" ;;
  esac
  echo "| $name | $(col "$r" 1) | $(col "$r" 2) | $(col "$r" 5) | $(col "$r" 3) | $(awk 'NF {printf "%s ", $4}' <<<"$r")|"
done

if [[ ${VELTON_ALL_MODES:-1} == 1 ]]; then
  echo
  echo "Frames shown per second at 60 fps, one run of ${seconds} s per mode:"
  for mode in $(seq 0 15); do
    echo "  mode $mode: $(player "$mode" 60 | awk '{print $1 " fps, CPU " $2 " %, RSS " $3 " MiB"}')"
  done
fi
