#!/usr/bin/env bash
# Where seeks land, by ear: for 5-minute files of pink noise (different at
# every moment, so any stretch of it says where in the file it comes from) in
# Vorbis, Opus, FLAC, MP3, WAV and M4A, the player task plays each file with
# the engine writing what it would play into a WAV file, seeks to each target
# once, and build/bench/seek_landing finds the first sample heard after the seek
# by cross-correlating the recording with an ffmpeg decode of the file.
# Prints a table of landing errors in ms (heard minus target), then each run's
# details: landing, the offset of the untouched start of the recording (the two
# decoders' own difference), the player's reported time 2 s after the seek and
# whether the track ended.
# Usage: bench/seek_landing.sh [path/to/seek_landing] [targets in ms ...]
# Environment: SEEK_FORMATS (default "ogg opus flac mp3 wav m4a"); SEEK_MODE
# "time" or "position" drives the engine directly with that kind of seek
# instead of going through the player task; SEEK_MEDIA a folder that keeps the
# generated media between runs; SEEK_OPTION one more media option for the
# direct runs (for example ":demux=avformat").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/bench/seek_landing}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(30000 60000 120000 240000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

media=${SEEK_MEDIA:-$work}
mkdir -p "$media"
mode=${SEEK_MODE:-}

ff() { ffmpeg -nostdin -hide_banner -loglevel error -y "$@"; }
[[ -s $media/source.wav ]] ||
  ff -f lavfi -i "anoisesrc=color=pink:duration=300:amplitude=0.3:seed=7:sample_rate=48000" \
    -ac 1 "$media/source.wav"
declare -A codec=(
  [ogg]="-c:a libvorbis -q:a 4"
  [opus]="-c:a libopus -b:a 96k"
  [flac]="-c:a flac"
  [mp3]="-c:a libmp3lame -b:a 192k"
  [wav]="-c:a pcm_s16le"
  [m4a]="-c:a aac -b:a 192k"
)
read -r -a formats <<<"${SEEK_FORMATS:-ogg opus flac mp3 wav m4a}"
for f in "${formats[@]}"; do
  [[ -s $media/noise.$f.s16 ]] && continue
  # shellcheck disable=SC2086
  ff -i "$media/source.wav" ${codec[$f]} "$media/noise.$f"
  ff -i "$media/noise.$f" -ac 1 -ar 48000 -f s16le "$media/noise.$f.s16"
done

declare -A result
details=()
for f in "${formats[@]}"; do
  for t in "${targets[@]}"; do
    # shellcheck disable=SC2086
    line=$("$exe" "$media/noise.$f" "$media/noise.$f.s16" "$t" "$work/heard.wav" $mode 2>/dev/null |
      tail -1)
    read -r _ landing error head reported ended _ <<<"$line"
    result[$f,$t]=$error
    [[ $ended == ended ]] && result[$f,$t]="$error (ended)"
    details+=("$f $t: landed ${landing} ms, start offset ${head} ms, reported ${reported} ms 2 s after, ${ended}")
  done
done

printf '| format |'
for t in "${targets[@]}"; do printf ' %s s |' "$((t / 1000))"; done
printf '\n|---|'
for _ in "${targets[@]}"; do printf -- '---:|'; done
printf '\n'
for f in "${formats[@]}"; do
  printf '| %s |' "$f"
  for t in "${targets[@]}"; do printf ' %s |' "${result[$f,$t]}"; done
  printf '\n'
done
printf '%s\n' "${details[@]}"
