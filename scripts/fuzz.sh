#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or
# $FUZZ_BUILD_DIR) and runs each for FUZZ_SECONDS seconds (20 unless set) on
# a copy of its committed seed corpus in fuzz/corpus/NAME. Any crash, leak,
# sanitizer report, time-out or memory blow-up fails the run; the input that
# did it is kept in the build folder and named in the output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-20}
targets=(extract_fuzz settings_fuzz wave_cache_fuzz forward_payload_fuzz wav_fuzz mp3_fuzz
  ogg_page_fuzz)

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVELTON_FUZZ=ON -DVELTON_TESTS=OFF -DVELTON_BENCH=OFF "${launcher[@]}" >/dev/null
start=$SECONDS
cmake --build "$build" --parallel "$(nproc)" "${targets[@]/#/--target=}"
echo "fuzz: built in $((SECONDS - start)) s"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for t in "${targets[@]}"; do
  corpus="$work/$t-corpus"
  mkdir -p "$corpus" "$work/$t-tmp" "$build/fuzz/findings/$t"
  cp "$root/fuzz/corpus/$t/"* "$corpus/"
  log="$build/fuzz/findings/$t/log.txt"
  # The corpus copy grows with what the run finds; the committed seeds stay.
  if TMPDIR="$work/$t-tmp" "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz/findings/$t/" \
    "$corpus" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $t: ${runs:-?} runs in $seconds s, no fault"
  else
    failed=1
    echo "fuzz: $t FAILED; its output:"
    tail -n 60 "$log"
    ls "$build/fuzz/findings/$t/"
  fi
  rm -rf "$work/$t-tmp"
done
exit $failed
