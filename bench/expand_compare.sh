#!/usr/bin/env bash
# Whole-process comparison: one expansion of a 10,000-file music tree by the
# player's code against the shell's `find DIR -type f | sort -V` over the same
# tree. Goal: the player is no slower.
#
#   bench/expand_compare.sh [build-dir] [runs]
#
# The two commands alternate run by run, so that load from other work on the
# machine falls on both alike. Uses hyperfine when it is installed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-31}
bench=$build/bench/expand_paths_bench
[[ -x $bench ]] || { echo "missing $bench: build the expand_paths_bench target" >&2; exit 1; }

tree=$(mktemp -d "${TMPDIR:-/tmp}/velton-expand-compare-XXXXXX")
trap 'rm -rf "$tree"' EXIT

# The benchmark's own layout: 50 artists, 10 albums each, 20 tracks per album.
for artist in $(seq 0 49); do
  for album in $(seq 0 9); do
    dir="$tree/Artist $artist/Album $album"
    mkdir -p "$dir"
    for track in $(seq 1 20); do
      : >"$dir/$track Track.mp3"
    done
  done
done

# One iteration of the benchmark: start-up plus a single expansion.
expand_cmd="VELTON_EXPAND_DIR='$tree' '$bench' --benchmark_filter=BM_ExpandLibrary --benchmark_min_time=0.000001"
find_cmd="find '$tree' -type f | sort -V"

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 3 --runs "$runs" --style basic --output=null \
    --export-json "$tree/hyperfine.json" -n ExpandPaths "$expand_cmd" -n find-sort "$find_cmd"
  python3 -c '
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
e, f = r["ExpandPaths"], r["find-sort"]
print("median wall: ExpandPaths %.1f ms, find | sort -V %.1f ms, ratio %.2f"
      % (e["median"] * 1e3, f["median"] * 1e3, e["median"] / f["median"]))
ec, fc = e["user"] + e["system"], f["user"] + f["system"]
print("mean cpu:    ExpandPaths %.1f ms, find | sort -V %.1f ms, ratio %.2f"
      % (ec * 1e3, fc * 1e3, ec / fc))
' "$tree/hyperfine.json"
  exit 0
fi

# shellcheck source=compare_timing.sh
source "$root/bench/compare_timing.sh"

# Warm the folder cache and the programs' pages before measuring.
for _ in 1 2 3; do
  timed "$expand_cmd" /dev/null
  timed "$find_cmd" /dev/null
done

for ((i = 0; i < runs; i++)); do
  timed "$expand_cmd" "$tree/expand.times"
  timed "$find_cmd" "$tree/find.times"
done

ew=$(median "$tree/expand.times" wall)
fw=$(median "$tree/find.times" wall)
ec=$(median "$tree/expand.times" cpu)
fc=$(median "$tree/find.times" cpu)
# CPU time (user + system) is the steadier figure when other work shares the
# machine; wall time is what the user waits for.
awk -v n="$runs" -v ew="$ew" -v fw="$fw" -v ec="$ec" -v fc="$fc" 'BEGIN {
  printf "%d runs each, alternating; medians:\n", n
  printf "  wall: ExpandPaths %.0f ms, find | sort -V %.0f ms, ratio %.2f\n", ew, fw, ew / fw
  printf "  cpu:  ExpandPaths %.0f ms, find | sort -V %.0f ms, ratio %.2f\n", ec, fc, ec / fc
}'
