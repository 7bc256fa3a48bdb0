#!/usr/bin/env bash
# Whole-process comparison: the player's engine provisioning (checksum and
# archive over HTTPS, SHA-256, safe unpacking, move into place) of an 80 MB
# archive from a loopback HTTPS server, against
# `curl -s -o F URL && sha256sum F && unzip -q F -d D` on the same files.
#
#   bench/download_runtime_compare.sh [build-dir] [runs]
#
# The two commands alternate run by run, so that load from other work on the
# machine falls on both alike.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-7}
bench=$build/bench/download_runtime_bench
[[ -x $bench ]] || { echo "missing $bench: build the download_runtime_bench target" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/velton-download-compare-XXXXXX")
server=
cleanup() {
  [[ -n $server ]] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/root"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
  -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
  -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null

# An archive laid out like the engine's: two libraries, many plug-ins, mostly
# poorly compressible bytes, about 80 MB in all.
python3 - "$work/root/vlc.zip" <<'PY'
import os, random, sys, zipfile
rng = random.Random(7)
elf = b"\x7fELF\x02\x01\x01" + bytes(11) + b"\x3e\x00" + bytes(44)
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED, compresslevel=1) as z:
    z.writestr("vlc-3.0.23/libvlc.so.5", elf + os.urandom(200_000))
    z.writestr("vlc-3.0.23/libvlccore.so.9", elf + os.urandom(2_000_000))
    for i in range(300):
        size = rng.randint(100_000, 600_000)
        body = os.urandom(size * 3 // 4) + bytes(size // 4)
        z.writestr("vlc-3.0.23/plugins/group%d/lib%d_plugin.so" % (i % 12, i), body)
    z.writestr("vlc-3.0.23/README.txt", "VLC media player\n" * 1000)
PY
sha256sum "$work/root/vlc.zip" | cut -d' ' -f1 >"$work/root/vlc.zip.sha256"
echo "archive: $(stat -c %s "$work/root/vlc.zip") bytes"

python3 "$root/tests/engine/https_server.py" "$work/cert.pem" "$work/key.pem" "$work/root" \
  "$work/port" &
server=$!
for _ in $(seq 100); do [[ -s $work/port ]] && break; sleep 0.1; done
url="https://127.0.0.1:$(cat "$work/port")/files/vlc.zip"

# shellcheck source=compare_timing.sh
source "$root/bench/compare_timing.sh"

a=$work/a.times b=$work/b.times
velton="'$bench' --install-once '$url.sha256' '$url' '$work/cert.pem' '$work/data/runtime' && rm -rf '$work/data'"
curl="curl -s --cacert '$work/cert.pem' -o '$work/F' '$url' && sha256sum '$work/F' && unzip -q '$work/F' -d '$work/D' && rm -rf '$work/F' '$work/D'"
# Check that both really work before timing them.
bash -c "$velton" >/dev/null || { echo "provisioning failed" >&2; exit 1; }
bash -c "$curl" >/dev/null || { echo "curl pipeline failed" >&2; exit 1; }
for ((i = 0; i < runs; i++)); do
  timed "$velton" "$a"
  timed "$curl" "$b"
done
awk -v n="$runs" -v aw="$(median "$a" wall)" -v bw="$(median "$b" wall)" \
  -v ac="$(median "$a" cpu)" -v bc="$(median "$b" cpu)" 'BEGIN {
  printf "%d runs each, alternating; medians:\n", n
  printf "  wall: DownloadRuntime %.0f ms, curl+sha256sum+unzip %.0f ms, ratio %.2f\n", aw, bw, aw / bw
  printf "  cpu:  DownloadRuntime %.0f ms, curl+sha256sum+unzip %.0f ms, ratio %.2f\n", ac, bc, ac / bc
}'
