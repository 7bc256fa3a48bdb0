#!/usr/bin/env bash
# Whole-process figures of the built player on its own Xvfb:
#  - time from process start to the first painted window (the player's own
#    diagnostic line), and to the window being visible to an X client;
#  - CPU time used by an idle player over 10 seconds.
# Usage: bench/startup.sh [path/to/velton] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/velton}
runs=${2:-10}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

source "$root/bench/xvfb.sh"
start_xvfb
cp "$exe" "$work/velton"

paint=() visible=()
for i in $(seq "$runs"); do
  rm -rf "$work/data"
  t0=$(date +%s%N)
  "$work/velton" &
  pid=$!
  # Polled by hand: xdotool's own --sync waits half a second between looks.
  for n in $(seq 2000); do
    xdotool search --onlyvisible --name '^VELTON Music$' >/dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || { echo "the player ended early" >&2; exit 1; }
    sleep 0.005
  done
  t1=$(date +%s%N)
  for _ in $(seq 100); do grep -q 'diag: first paint' "$work/data/velton.log" 2>/dev/null && break; sleep 0.02; done
  paint+=("$(sed -n 's/.*diag: first paint \([0-9.]*\) ms.*/\1/p' "$work/data/velton.log")")
  visible+=("$(( (t1 - t0) / 1000000 ))")
  if [[ $i -eq $runs ]]; then
    sleep 1
    c0=$(cpu_ns "$pid")
    sleep 10
    c1=$(cpu_ns "$pid")
    idle_us=$(( (c1 - c0) / 1000 ))
  fi
  kill -TERM "$pid"; wait "$pid"
done

echo "runs: $runs"
echo "start to first paint (ms, player's clock): $(stats "${paint[@]}")"
echo "start to visible window (ms, seen by xdotool): $(stats "${visible[@]}")"
echo "idle CPU over 10 s: ${idle_us} µs of CPU time"
