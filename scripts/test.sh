#!/usr/bin/env bash
# Installs the dependencies, builds and runs the whole test suite, then the
# fuzz targets for a bounded time. Tests that need a display start their own
# Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
# The fuzz targets, each for a bounded time on its seed corpus; 0 skips them.
fuzz_seconds=${VELTON_FUZZ_SECONDS:-20}
if ((fuzz_seconds > 0)); then
  FUZZ_SECONDS=$fuzz_seconds FUZZ_BUILD_DIR="$build-fuzz" "$root/scripts/fuzz.sh"
fi
