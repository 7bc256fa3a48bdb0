#!/usr/bin/env bash
# Installs the dependencies, builds the player (and nothing else: the tests
# and benchmarks are built by scripts/test.sh) and starts it. Files and
# folders given as arguments are opened.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
VELTON_TARGETS=velton "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/velton" "$@"
