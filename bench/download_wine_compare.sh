#!/usr/bin/env bash
# Whole-process comparison of the engine provisioning (checksum and archive
# over HTTPS, SHA-256, safe unpacking, move into place) of an 80 MB archive
# from a loopback HTTPS server: the Windows build under Wine (WinHTTP,
# BCrypt, our ZIP reader) against the Linux build (libcurl, OpenSSL,
# libzip), the same server and the same archive.
#
#   bench/download_wine_compare.sh [linux-build-dir] [windows-build-dir] [runs]
#
# Needs the download_runtime_bench target of the Linux build and the
# velton_win32_install_once target of the Windows build (and its Wine
# prefix, made by scripts/test-windows.sh). The two alternate run by run,
# so that load from other work on the machine falls on both alike.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
linux=$(realpath "${1:-$root/build}")
windows=$(realpath "${2:-$root/build-win}")
runs=${3:-5}
bench=$linux/bench/download_runtime_bench
once=$windows/tests/windows/velton_win32_install_once.exe
for f in "$bench" "$once" "$windows/tests/windows/fake_libvlc.dll"; do
  [[ -f $f ]] || { echo "missing $f: build it first" >&2; exit 1; }
done
export WINEPREFIX=$windows/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
[[ -f $WINEPREFIX/system.reg ]] || { echo "no Wine prefix: run scripts/test-windows.sh once" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/velton-download-wine-XXXXXX")
cleanup() {
  bash "$root/tests/windows/https_server.sh" stop "$work/https" || true
  rm -rf "$work"
}
trap cleanup EXIT
bash "$root/tests/windows/https_server.sh" start "$work/https"

# An archive that is an engine folder on both systems: the stand-in engine's
# DLLs, ELF stand-ins for the Linux names, and many plug-ins of mostly
# poorly compressible bytes, about 80 MB in all.
python3 - "$work/https/root/vlc.zip" "$windows/tests/windows" <<'PY'
import os, random, sys, zipfile
rng = random.Random(7)
dlls = sys.argv[2]
elf = b"\x7fELF\x02\x01\x01" + bytes(11) + b"\x3e\x00" + bytes(44)
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED, compresslevel=1) as z:
    z.write(os.path.join(dlls, "fake_libvlc.dll"), "vlc-3.0.23/libvlc.dll")
    z.write(os.path.join(dlls, "fake_libvlccore.dll"), "vlc-3.0.23/libvlccore.dll")
    z.writestr("vlc-3.0.23/libvlc.so.5", elf + os.urandom(200_000))
    z.writestr("vlc-3.0.23/libvlccore.so.9", elf + os.urandom(2_000_000))
    for i in range(300):
        size = rng.randint(100_000, 600_000)
        body = os.urandom(size * 3 // 4) + bytes(size // 4)
        z.writestr("vlc-3.0.23/plugins/group%d/lib%d_plugin.dll" % (i % 12, i), body)
    z.writestr("vlc-3.0.23/README.txt", "VLC media player\n" * 1000)
PY
sha256sum "$work/https/root/vlc.zip" | cut -d' ' -f1 >"$work/https/root/vlc.zip.sha256"
echo "archive: $(stat -c %s "$work/https/root/vlc.zip") bytes"
url="https://127.0.0.1:$(cat "$work/https/port")/files/vlc.zip"
zwork="Z:$(tr / '\\\\' <<<"$work")"

# shellcheck source=compare_timing.sh
source "$root/bench/compare_timing.sh"

a=$work/wine.times b=$work/linux.times
onwine="wine '$once' '$url.sha256' '$url' '$zwork\\https\\cert.pem' '$zwork\\wdata\\runtime' && rm -rf '$work/wdata'"
onlinux="'$bench' --install-once '$url.sha256' '$url' '$work/https/cert.pem' '$work/ldata/runtime' && rm -rf '$work/ldata'"
# Both must really work before they are timed; the first also starts Wine.
bash -c "$onwine" >/dev/null || { echo "provisioning under Wine failed" >&2; exit 1; }
bash -c "$onlinux" >/dev/null || { echo "provisioning on Linux failed" >&2; exit 1; }
for ((i = 0; i < runs; i++)); do
  timed "$onwine" "$a"
  timed "$onlinux" "$b"
done
awk -v n="$runs" -v aw="$(median "$a" wall)" -v bw="$(median "$b" wall)" \
  -v ac="$(median "$a" cpu)" -v bc="$(median "$b" cpu)" 'BEGIN {
  printf "%d runs each, alternating; medians:\n", n
  printf "  wall: Windows build under Wine %.0f ms, Linux build %.0f ms, ratio %.2f\n", aw, bw, aw / bw
  printf "  cpu:  Windows build under Wine %.0f ms, Linux build %.0f ms, ratio %.2f (Wine server not counted)\n", ac, bc, ac / bc
}'
