#!/usr/bin/env bash
# Installs everything VELTON Player needs to build, run and test, from
# Debian's packages. Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang-format clang-tidy
  # windows, drawing, text
  libgtk-3-dev libcairo2-dev libpango1.0-dev libx11-dev fonts-noto-cjk
  # playback engine
  # (libvlc-bin writes the plugin cache, without which the engine starts slowly)
  libvlc-dev libvlc5 vlc-plugin-base vlc-plugin-video-output libvlc-bin
  # HTTPS, SHA-256, ZIP, JSON, MP3, images
  libcurl4-openssl-dev libssl-dev libzip-dev nlohmann-json3-dev libmpg123-dev
  libgdk-pixbuf-2.0-dev libpng-dev
  # tests and benchmarks
  # (libkissfft-dev only as a yardstick in the visualizer benchmark)
  libgtest-dev libgmock-dev libbenchmark-dev libkissfft-dev xvfb xauth xdotool x11-utils x11-xkb-utils ffmpeg sox imagemagick
  python3 openssl
  # the fuzz targets (scripts/fuzz.sh): clang with its libFuzzer and sanitizers
  clang libclang-rt-14-dev
  # the yardstick of bench/video_compare.sh
  mpv
  # a window manager, to check music fullscreen where one runs
  openbox
  # the installed launcher is checked with desktop-file-validate, the icon
  # with GTK's own lookup (Debian's python3 with the GObject bindings), the
  # file associations with xdg-mime
  desktop-file-utils gtk-update-icon-cache python3-gi gir1.2-gtk-3.0 xdg-utils
  # the media remote is driven by playerctl on a session bus of the test's
  # own (dbus-daemon), watched with gdbus
  playerctl dbus-daemon libglib2.0-bin
  # numbers are tested under a comma-decimal locale, generated from these
  locales
)

here=$(cd "$(dirname "$0")" && pwd)
bash "$here/apt-install.sh" install-deps "${packages[@]}"
# numbers are tested under de_DE.UTF-8; generated when the system lacks it
bash "$here/test-locales.sh"
