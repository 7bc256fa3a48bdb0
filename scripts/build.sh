#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR). Extra arguments go to
# CMake, for example -DVELTON_SANITIZE=address or -DVELTON_SANITIZE=thread.
# With VELTON_TARGETS set (a space-separated list), only those targets are
# built: the run command builds the player alone, so a first start does not
# wait for every test and benchmark.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja "$@" >/dev/null
targets=()
if [[ -n ${VELTON_TARGETS:-} ]]; then
  read -r -a names <<<"$VELTON_TARGETS"
  for t in "${names[@]}"; do targets+=(--target "$t"); done
fi
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
