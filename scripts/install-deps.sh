#!/usr/bin/env bash
# Installs everything VELTON Player needs to build, run and test, from
# Debian's packages. Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang-format clang-tidy
  # windows, drawing, text
  libgtk-3-dev libcairo2-dev libpango1.0-dev fonts-noto-cjk
  # playback engine
  # (libvlc-bin writes the plugin cache, without which the engine starts slowly)
  libvlc-dev libvlc5 vlc-plugin-base vlc-plugin-video-output libvlc-bin
  # HTTPS, SHA-256, ZIP, JSON, MP3, images
  libcurl4-openssl-dev libssl-dev libzip-dev nlohmann-json3-dev libmpg123-dev
  libgdk-pixbuf-2.0-dev libpng-dev
  # tests and benchmarks
  # (libkissfft-dev only as a yardstick in the visualizer benchmark)
  libgtest-dev libgmock-dev libbenchmark-dev libkissfft-dev xvfb xauth xdotool x11-utils ffmpeg sox imagemagick
  python3 openssl
  # the fuzz targets (scripts/fuzz.sh): clang with its libFuzzer and sanitizers
  clang libclang-rt-14-dev
  # the yardstick of bench/video_compare.sh
  mpv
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

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

here=$(cd "$(dirname "$0")" && pwd)
if ((${#missing[@]} == 0)); then
  echo "install-deps: all packages present"
  bash "$here/test-locales.sh"
  exit 0
fi

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
bash "$here/test-locales.sh"
