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
  # velton.exe's smoke test: its own X server, clicks, window lookup, screenshots
  xvfb xdotool x11-utils imagemagick
  # the loopback HTTPS server of the download tests, run beside Wine
  openssl python3
)

exec bash "$(dirname "$0")/apt-install.sh" install-deps-windows "${packages[@]}"
