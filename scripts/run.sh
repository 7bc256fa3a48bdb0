#!/usr/bin/env bash
# Installs the dependencies, builds and starts the player. Files and folders
# given as arguments are opened.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/velton" "$@"
