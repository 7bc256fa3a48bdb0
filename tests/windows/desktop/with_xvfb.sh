#!/usr/bin/env bash
# Runs a command with DISPLAY set to an X server of its own (Xvfb on the
# first free display from 200 up), ended with the command.
set -euo pipefail
for n in $(seq 200 259); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  Xvfb ":$n" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X$n ]] && break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null && [[ -e /tmp/.X11-unix/X$n ]]; then
    trap 'kill $pid 2>/dev/null || true' EXIT
    DISPLAY=":$n" "$@"
    exit $?
  fi
done
echo "with_xvfb: no free display" >&2
exit 1
