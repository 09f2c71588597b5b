#!/bin/bash
# The window's figures at both screen sizes: starts Xvfb at 1920x1080 and at 3840x2160
# (with openbox as the desktop's window manager, or without one with --no-wm) and runs
# window_bench on each. Extra arguments go to window_bench, e.g.
#   bash bench/window-figures.sh --benchmark_repetitions=5
set -u
build=${BUILD:-build}
wm=1
if [ "${1:-}" = "--no-wm" ]; then wm=0; shift; fi
for size in 1920x1080 3840x2160; do
  Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp >"/tmp/window-figures-$$.fd" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "/tmp/window-figures-$$.fd" ] && break; sleep 0.1; done
  display=":$(head -1 "/tmp/window-figures-$$.fd")"
  rm -f "/tmp/window-figures-$$.fd"
  wm_pid=
  if [ $wm = 1 ]; then
    DISPLAY=$display openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
  fi
  echo "== screen $size ($([ $wm = 1 ] && echo openbox || echo no window manager)) on $display"
  DISPLAY=$display "$build/bench/window_bench" "$@"
  [ -n "$wm_pid" ] && kill "$wm_pid"
  kill "$xvfb"
  wait 2>/dev/null
done
