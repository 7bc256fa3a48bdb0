#!/usr/bin/env bash
# Installs the dependencies, builds and runs the whole test suite, then the
# fuzz targets for a bounded time. Tests that need a display start their own
# Xvfb. Extra arguments go to CMake.
#
# With VELTON_SANITIZE=address (address and undefined) or =thread, the
# suite runs under that sanitizer from a build folder of its own
# (build-asan/, build-tsan/), without the benchmarks and the fuzz targets
# (they bring their own sanitizer). The thread sanitizer cannot see how the
# desktop libraries synchronise, so under it the suites that drive a real
# GTK window (end-to-end, install) are left out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=${VELTON_SANITIZE:-}
configure=()
skip=()
case $sanitize in
  "") build=${BUILD_DIR:-$root/build} ;;
  address) build=${BUILD_DIR:-$root/build-asan} ;;
  thread)
    build=${BUILD_DIR:-$root/build-tsan}
    skip=(-LE '^(e2e|install)$')
    ;;
  *)
    echo "VELTON_SANITIZE must be empty, address or thread" >&2
    exit 2
    ;;
esac
if [[ -n $sanitize ]]; then
  configure=(-DVELTON_SANITIZE="$sanitize" -DVELTON_BENCH=OFF)
fi
"$root/scripts/install-deps.sh"
BUILD_DIR=$build "$root/scripts/build.sh" "${configure[@]}" "$@"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "${skip[@]}")
[[ -z $sanitize ]] || exit 0
# The fuzz targets, each for a bounded time on its seed corpus; 0 skips them.
fuzz_seconds=${VELTON_FUZZ_SECONDS:-20}
if ((fuzz_seconds > 0)); then
  FUZZ_SECONDS=$fuzz_seconds FUZZ_BUILD_DIR="$build-fuzz" "$root/scripts/fuzz.sh"
fi
