#!/usr/bin/env bash
# Time from a fresh clone to the first painted window with the run command:
# clones REV of this repository into a temporary folder, runs
# scripts/run.sh there on its own Xvfb (dependencies already installed, no
# compiler cache) and stops when the player logs its first paint.
# Usage: bench/first_run.sh [REV]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rev=${1:-HEAD}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; [[ -n ${pid:-} ]] && kill -TERM "$pid" 2>/dev/null; rm -rf "$work"' EXIT

source "$root/bench/xvfb.sh"
start_xvfb
git clone -q "$root" "$work/clone"
git -C "$work/clone" checkout -q "$rev"

t0=$(date +%s)
env -u CMAKE_CXX_COMPILER_LAUNCHER bash "$work/clone/scripts/run.sh" >"$work/run.log" 2>&1 &
pid=$!
log="$work/clone/build/data/velton.log"
until grep -q 'diag: first paint' "$log" 2>/dev/null; do
  kill -0 "$pid" 2>/dev/null || { echo "the run command ended early" >&2; tail "$work/run.log" >&2; exit 1; }
  sleep 0.5
done
t1=$(date +%s)
steps=$(grep -c '^\[[0-9]*/[0-9]*\]' "$work/run.log" || true)
echo "revision $(git -C "$work/clone" rev-parse --short HEAD): first window $((t1 - t0)) s after the run command, $steps build steps"
