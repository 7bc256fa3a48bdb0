#!/usr/bin/env bash
# A second start while idle clients hold connections to the running player's
# instance socket (clients that connect and never send):
#  - wall time of each second start until it ends, and its exit status;
#  - how many times the running player took a forwarded request (each second
#    start forwards once, so more than runs are duplicates); the second starts
#    pass no paths, so the player only brings its window forward and no
#    message box about unplayable files gets in the way;
#  - time from SIGTERM to the end of the running player, with idle clients
#    freshly connected.
# Usage: bench/forward_idle.sh [path/to/velton] [runs] [idle clients] [settle seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/velton}
runs=${2:-5}
idle=${3:-20}
settle=${4:-5}
work=$(mktemp -d)
trap 'kill $xvfb ${clients:-} 2>/dev/null || true; rm -rf "$work"' EXIT

source "$root/bench/xvfb.sh"
start_xvfb
cp "$exe" "$work/velton"
work=$(cd "$work" && pwd -P)

"$work/velton" &
pid=$!
for _ in $(seq 1000); do grep -q 'diag: first paint' "$work/data/velton.log" 2>/dev/null && break; sleep 0.02; done

# The instance name: the first 8 bytes of SHA-256 over the data folder.
key=$(printf '%s' "$work/data" | sha256sum | cut -c1-16)
# The system's Python: a version manager's shim may not run in the background.
py=/usr/bin/python3
[[ -x $py ]] || py=python3
# Connects n clients that never send anything and keeps them open.
hold_idle() {
  "$py" - "VELTONPlayer-$key" "$1" <<'PY' &
import socket, sys, threading, time
def hold():
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        s.connect(b"\0" + sys.argv[1].encode())
    except OSError:
        return  # the player ended while this client waited in its backlog
    time.sleep(10**6)
for _ in range(int(sys.argv[2])):
    threading.Thread(target=hold, daemon=True).start()
time.sleep(10**6)
PY
  clients="${clients:-} $!"
}
hold_idle "$idle"
# Until every client is connected (or waits in the backlog).
sleep 2

times=() statuses=()
for i in $(seq "$runs"); do
  t0=$(date +%s%N)
  status=0
  "$work/velton" || status=$?
  t1=$(date +%s%N)
  times+=("$(( (t1 - t0) / 1000000 ))")
  statuses+=("$status")
done
sleep "$settle"
forwarded=$(grep -c 'diag: forwarded 0 paths' "$work/data/velton.log" || true)

# The player drops idle clients after a while: fresh ones for the SIGTERM.
hold_idle "$idle"
sleep 1
t0=$(date +%s%N)
kill -TERM "$pid"
wait "$pid" || true
t1=$(date +%s%N)

echo "idle clients: $idle, second starts: $runs"
echo "second start, wall time (ms): $(stats "${times[@]}")"
echo "exit statuses: ${statuses[*]}"
echo "forwarded requests taken by the running player: $forwarded (after $settle s)"
echo "SIGTERM to exit (ms): $(( (t1 - t0) / 1000000 ))"
