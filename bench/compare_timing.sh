# The timing helpers of the whole-process comparisons (sourced, not run).

# timed COMMAND FILE: runs COMMAND through bash, output dropped, and adds a
# line "wall user sys" in seconds to FILE.
timed() {
  local TIMEFORMAT='%3R %3U %3S'
  { time bash -c "$1" >/dev/null 2>&1; } 2>>"$2"
}

# median FILE wall|cpu: the median of FILE's lines in milliseconds, wall
# time or user plus system time.
median() {
  awk -v what="$2" '{print (what == "cpu" ? $2 + $3 : $1) * 1000}' "$1" | sort -n |
    awk '{v[NR] = $1} END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
