#!/usr/bin/env bash
# Installs what the Windows build needs from Debian's packages: the MinGW-w64
# cross compiler (POSIX threads, for std::thread), zlib built for Windows,
# GoogleTest's sources (built with the cross compiler by the Windows build)
# and Wine to run the tests. Safe to run again: packages already present are
# skipped.
set -euo pipefail

packages=(
  cmake ninja-build
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  libz-mingw-w64-dev
  googletest nlohmann-json3-dev
  wine wine64
  # the test media of the Windows suites
  ffmpeg
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "install-deps-windows: all packages present"
  exit 0
fi

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
echo "install-deps-windows: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
