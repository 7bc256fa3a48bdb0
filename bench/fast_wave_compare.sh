#!/usr/bin/env bash
# Whole-process comparison: one waveform of a 5-minute 192 kbps MP3 by the
# player's fast reader (start-up included) against ffmpeg decoding the same
# file to 16-bit mono, and one of a 5-minute 44.1 kHz stereo WAV against
# `cat F > /dev/null`.
#
#   bench/fast_wave_compare.sh [build-dir] [runs]
#
# The commands of a pair alternate run by run, so that load from other work
# on the machine falls on both alike.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-15}
bench=$build/bench/fast_wave_bench
[[ -x $bench ]] || { echo "missing $bench: build the fast_wave_bench target" >&2; exit 1; }

media=$(mktemp -d "${TMPDIR:-/tmp}/velton-fast-wave-compare-XXXXXX")
trap 'rm -rf "$media"' EXIT

# The benchmark's own media: pink noise, so the encoder has real work.
src=(ffmpeg -nostdin -loglevel error -y -f lavfi -i anoisesrc=color=pink:amplitude=0.3:duration=300
  -ac 2 -ar 44100)
"${src[@]}" -c:a libmp3lame -b:a 192k "$media/five.mp3"
"${src[@]}" -c:a pcm_s16le "$media/five.wav"

# shellcheck source=compare_timing.sh
source "$root/bench/compare_timing.sh"

# compare NAME-A COMMAND-A NAME-B COMMAND-B
compare() {
  local a=$media/a.times b=$media/b.times
  rm -f "$a" "$b"
  # Warm the page cache and the programs' pages before measuring.
  for _ in 1 2; do
    timed "$2" /dev/null
    timed "$4" /dev/null
  done
  for ((i = 0; i < runs; i++)); do
    timed "$2" "$a"
    timed "$4" "$b"
  done
  awk -v n="$runs" -v na="$1" -v nb="$3" -v aw="$(median "$a" wall)" -v bw="$(median "$b" wall)" \
    -v ac="$(median "$a" cpu)" -v bc="$(median "$b" cpu)" 'BEGIN {
    printf "%d runs each, alternating; medians:\n", n
    printf "  wall: %s %.0f ms, %s %.0f ms, ratio %.2f\n", na, aw, nb, bw, aw / bw
    printf "  cpu:  %s %.0f ms, %s %.0f ms, ratio %.2f\n", na, ac, nb, bc, ac / bc
  }'
}

compare FastMP3Wave "'$bench' --wave-once '$media/five.mp3'" \
  ffmpeg "ffmpeg -nostdin -i '$media/five.mp3' -f s16le -ac 1 -y /dev/null"
compare FastWAVWave "'$bench' --wave-once '$media/five.wav'" \
  cat "cat '$media/five.wav' >/dev/null"
