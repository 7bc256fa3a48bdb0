#!/usr/bin/env bash
# The loopback HTTPS server of the Windows download tests, run on the build
# machine beside Wine (the same machine, so 127.0.0.1 is shared):
#
#   https_server.sh start DIR   a fresh certificate for 127.0.0.1 in DIR
#                               (cert.pem) and an unrelated one (other.pem),
#                               the server of the Linux tests serving
#                               DIR/root, its port in DIR/port
#   https_server.sh stop DIR    ends the server and removes DIR
#
# The test program trusts the certificate for its own requests only, as the
# Linux tests do; no store of certificates is changed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=$2
case $1 in
  start)
    if [[ -f $dir/pid ]]; then kill "$(cat "$dir/pid")" 2>/dev/null || true; fi
    rm -rf "$dir"
    mkdir -p "$dir/root"
    # The address also as a DNS name: Wine 8 matches only DNS names of the
    # alternative names against the host (Windows matches the IP entry).
    for name in cert other; do
      openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
        -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1,DNS:127.0.0.1 \
        -keyout "$dir/$name-key.pem" -out "$dir/$name.pem" 2>/dev/null
    done
    # Detached, with its output nowhere: ctest waits for every holder of the
    # set-up test's output to close it.
    setsid python3 "$here/../engine/https_server.py" "$dir/cert.pem" "$dir/cert-key.pem" \
      "$dir/root" "$dir/port" </dev/null >/dev/null 2>&1 &
    echo $! >"$dir/pid"
    for _ in $(seq 200); do
      [[ -s $dir/port ]] && exit 0
      sleep 0.05
    done
    echo "https_server.sh: the server did not start" >&2
    exit 1
    ;;
  stop)
    if [[ -f $dir/pid ]]; then kill "$(cat "$dir/pid")" 2>/dev/null || true; fi
    rm -rf "$dir"
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
