#!/usr/bin/env bash
# Cross-compiles the Windows build into build-win/ (or $BUILD_DIR) with
# MinGW-w64: the portable core, its tests and the stand-in engines. Installs
# what is missing from Debian's packages first. Extra arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-win}
"$root/scripts/install-deps-windows.sh"
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DVELTON_BENCH=OFF "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
