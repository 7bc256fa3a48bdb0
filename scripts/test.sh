#!/usr/bin/env bash
# Installs the dependencies, builds and runs the whole test suite. Tests that
# need a display start their own Xvfb.
#
# With VELTON_SANITIZE=address (address and undefined) or =thread, the
# suite runs under that sanitizer from a build folder of its own
# (build-asan/, build-tsan/). The thread sanitizer cannot see how the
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
  # Timings under a sanitizer measure the sanitizer: no benchmarks.
  configure=(-DVELTON_SANITIZE="$sanitize" -DVELTON_BENCH=OFF)
fi
"$root/scripts/install-deps.sh"
BUILD_DIR=$build "$root/scripts/build.sh" "${configure[@]}" "$@"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "${skip[@]}"
