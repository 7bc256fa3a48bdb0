#!/usr/bin/env bash
# Two builds turning the record at the same time, each on its own Xvfb, so
# that whatever else the machine does weighs on both alike: their UI
# threads' CPU over the same seconds, round after round, and the
# difference. A build against itself differs by about 0.1 % at most here,
# where turntable_cpu.sh's one-after-another figures move by up to 0.6 %.
# Usage: bench/turntable_ab.sh EXE_A EXE_B [scale] [seconds] [rounds]
# (each EXE with its assets folder beside it).
set -euo pipefail
[[ $# -ge 2 ]] || { echo "usage: $0 EXE_A EXE_B [scale] [seconds] [rounds]" >&2; exit 2; }
exes=("$1" "$2")
scale=${3:-1}
seconds=${4:-20}
rounds=${5:-5}
work=$(mktemp -d)
pids=()
servers=()
trap 'kill "${pids[@]}" "${servers[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

ffmpeg -nostdin -loglevel error -y -f lavfi -i "anoisesrc=color=pink:duration=180:amplitude=0.3" \
  -ac 2 -ar 44100 -b:a 192k "$work/plain.mp3"
displays=()
for k in 0 1; do
  mkdir -p "$work/$k"
  cp "${exes[$k]}" "$work/$k/velton"
  cp -r "$(dirname "${exes[$k]}")/assets" "$work/$k/assets"
  exec 3> "$work/display$k"
  Xvfb -displayfd 3 -screen 0 $((1366 * scale))x$((768 * scale))x24 -nolisten tcp -noreset 2>/dev/null &
  servers+=($!)
  exec 3>&-
  for _ in $(seq 100); do [[ $(wc -l < "$work/display$k") -ge 1 ]] && break; sleep 0.1; done
  displays+=(":$(cat "$work/display$k")")
done

ui_ns() { awk '{print $1}' /proc/"$1"/schedstat; }
for _ in $(seq "$rounds"); do
  pids=()
  for k in 0 1; do
    rm -rf "$work/$k/data"
    DISPLAY=${displays[$k]} NO_AT_BRIDGE=1 VELTON_DIAGNOSTICS=1 GDK_SCALE=$scale \
      XDG_CACHE_HOME=$work/$k/cache "$work/$k/velton" "$work/plain.mp3" 2>/dev/null &
    pids+=($!)
  done
  # Measured once each turns the record in place, as it does from then on.
  for k in 0 1; do
    log=$work/$k/data/velton.log
    for _ in $(seq 2000); do grep -q 'diag: turntable .* turns in place' "$log" 2>/dev/null && break; sleep 0.01; done
    grep -q 'diag: turntable .* turns in place' "$log" || echo "build $k: the record does not turn in place" >&2
  done
  sleep 3
  a0=$(ui_ns "${pids[0]}"); b0=$(ui_ns "${pids[1]}")
  sleep "$seconds"
  a1=$(ui_ns "${pids[0]}"); b1=$(ui_ns "${pids[1]}")
  kill -TERM "${pids[@]}"; wait "${pids[@]}" 2>/dev/null || true
  awk -v a=$((a1 - a0)) -v b=$((b1 - b0)) -v s="$seconds" -v scale="$scale" 'BEGIN {
    printf "scale %s: UI thread A %.3f %%, B %.3f %% of one core; B - A %+.3f %%\n",
      scale, a / 1e9 / s * 100, b / 1e9 / s * 100, (b - a) / 1e9 / s * 100 }'
done
