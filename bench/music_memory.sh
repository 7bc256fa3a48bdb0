#!/usr/bin/env bash
# Resident memory while a 5-minute MP3 plays, for each player executable
# given and for mpv playing the same file on the same Xvfb, in alternation.
# Each sample is read 8 s after playback began; a line also names the
# OpenGL implementation mapped into the process (Mesa's driver and LLVM),
# which a music player drawing with Cairo never needs. GDK keeps what its
# OpenGL probe found on the display's root window (GDK_VISUALS), so only the
# first GTK program on a display pays for the probe; that property is
# removed before every start, so each player meets the display as the
# first program of a session does (CACHED=1 leaves it).
# Usage: bench/music_memory.sh [path/to/velton ...] (ROUNDS=3 by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exes=("$@")
((${#exes[@]})) || exes=("$root/build/velton")
rounds=${ROUNDS:-3}
work=$(mktemp -d)
pid=
trap 'kill $pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

source "$root/bench/xvfb.sh"
need_mpv
start_xvfb
song=$work/song.mp3
ffmpeg -nostdin -loglevel error -y -f lavfi -i "anoisesrc=color=pink:duration=300:amplitude=0.3" \
  -ac 2 -ar 44100 -b:a 192k "$song"

# The OpenGL implementation mapped into the process: Mesa's drivers and the
# LLVM they compile with (the small GL dispatch libraries that programs link
# are left out: they cost next to nothing until a driver is loaded).
gl() {
  local found
  found=$(awk '$6 ~ /\/dri\/|_dri\.so|libLLVM|libgallium|libglapi|libEGL_mesa|libGLX_mesa/ {print $6}' \
    /proc/"$1"/maps | xargs -r -n1 basename | sort -u | paste -sd, -)
  echo "${found:-none}"
}
wait_log() {
  for _ in $(seq 3000); do grep -q "$2" "$1" 2>/dev/null && return 0; sleep 0.01; done
  echo "not seen in $1: $2" >&2
  exit 1
}

declare -A samples maps
for round in $(seq "$rounds"); do
  i=0
  for exe in "${exes[@]}"; do
    dir=$work/player$i
    mkdir -p "$dir"
    cp "$exe" "$dir/velton"
    rm -rf "$dir/data"
    [[ -n ${CACHED:-} ]] || xprop -root -remove GDK_VISUALS
    "$dir/velton" "$song" 2>/dev/null &
    pid=$!
    wait_log "$dir/data/velton.log" 'diag: state 3 in'
    sleep 8
    samples[$i]+=" $(rss "$pid")"
    maps[$i]=$(gl "$pid")
    kill -TERM "$pid"; wait "$pid" || true; pid=
    i=$((i + 1))
  done
  # No sound card here: its audio goes to nothing when ALSA has no device.
  mpv --no-terminal --no-config --ao=alsa,null "$song" 2>/dev/null &
  pid=$!
  sleep 8
  samples[mpv]+=" $(rss "$pid")"
  maps[mpv]=$(gl "$pid")
  kill -TERM "$pid"; wait "$pid" || true; pid=
done

i=0
for exe in "${exes[@]}"; do
  # shellcheck disable=SC2086
  echo "$exe: RSS $(stats ${samples[$i]}) kB; OpenGL implementation ${maps[$i]}"
  i=$((i + 1))
done
# shellcheck disable=SC2086
echo "mpv $(mpv --version | head -1 | awk '{print $2}'): RSS $(stats ${samples[mpv]}) kB; OpenGL implementation ${maps[mpv]}"
