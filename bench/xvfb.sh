# Shared by the whole-process benchmarks: an Xvfb of their own, a work
# folder, and the median line. Source it after setting `work`.

# Starts Xvfb on a free display (1366 x 768 unless a size WxH is given) and
# exports what the player needs.
start_xvfb() {
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1366x768}x24" -nolisten tcp -noreset 2>/dev/null &
  xvfb=$!
  exec 3>&-
  # The number is complete once its line ends.
  for _ in $(seq 100); do [[ $(wc -l < "$work/display") -ge 1 ]] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")" NO_AT_BRIDGE=1 VELTON_DIAGNOSTICS=1
}

stats() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {printf "median %s, min %s, max %s", a[int((NR+1)/2)], a[1], a[NR]}'; }

# Nanoseconds on a CPU, summed over every thread of the process (written out
# in full: awk would print a large sum in exponent form, which shell
# arithmetic cannot read).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }

# Resident memory of a process in kB.
rss() { awk '$1 == "VmRSS:" {print $2}' /proc/"$1"/status; }

# The comparisons play the same file in mpv.
need_mpv() {
  command -v mpv >/dev/null || { echo "mpv is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
}

# Waits until the player's log ($log) has a line matching the pattern, for
# at most the given number of 10 ms tries (3000).
wait_log() {
  for _ in $(seq "${2:-3000}"); do grep -q "$1" "$log" 2>/dev/null && return 0; sleep 0.01; done
  echo "not seen in the log: $1" >&2
  return 1
}
