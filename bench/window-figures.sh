#!/bin/bash
# The window's figures a learner meets, each beside its reference: starts Xvfb at
# 1920x1080 and at 3840x2160 (with openbox as the desktop's window manager, or without
# one with --no-wm), runs window_bench on each, and prints
#   key to present at 1920x1080 (median, min-max) against a bare SDL2 window sending
#     the same change;
#   page turn at 3840x2160 (median, min-max);
#   idle CPU at a menu against a bare SDL2 window blinking at the same pace;
#   peak memory at 3840x2160 against a bare SDL2 window.
# Extra arguments go to window_bench, e.g.
#   bash bench/window-figures.sh --benchmark_repetitions=9
# BUILD names the build tree (default: build).
set -u
build=${BUILD:-build}
wm=1
if [ "${1:-}" = "--no-wm" ]; then wm=0; shift; fi
out=$(mktemp -d)
for size in 1920x1080 3840x2160; do
  Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp >"$out/fd" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$out/fd" ] && break; sleep 0.1; done
  display=":$(head -1 "$out/fd")"
  wm_pid=
  if [ $wm = 1 ]; then
    DISPLAY=$display openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
  fi
  echo "== screen $size ($([ $wm = 1 ] && echo openbox || echo no window manager)) on $display" >&2
  DISPLAY=$display "$build/bench/window_bench" --benchmark_repetitions=5 \
    --benchmark_out="$out/$size.json" --benchmark_out_format=json "$@" >&2
  [ -n "$wm_pid" ] && kill "$wm_pid"
  kill "$xvfb"
  wait 2>/dev/null
done
python3 - "$out" <<'EOF'
import json, statistics, sys
out = sys.argv[1]

def rows(size, name):
    # Each repetition's row of one benchmark (not the aggregates).
    try:
        with open(f"{out}/{size}.json") as f:
            runs = json.load(f)["benchmarks"]
    except (OSError, ValueError, KeyError):
        return []
    return [r for r in runs if r["name"].split("/")[0] == name and r.get("run_type") == "iteration"]

def spread(values, unit, scale=1.0):
    v = [x * scale for x in values]
    if not v:
        return "(not measured)"
    return f"{statistics.median(v):.3g} {unit} ({min(v):.3g}-{max(v):.3g}, n={len(v)})"

def column(size, name, field):
    return [float(r[field]) for r in rows(size, name) if r.get(field)]

print(f"{'figure':<34}{'the program':<36}reference")
key = column("1920x1080", "BM_KeyToPresent", "real_time")
bare_key = column("1920x1080", "BM_BareKeyToPresent", "real_time")
print(f"{'key to present, 1920x1080':<34}{spread(key, 'us'):<36}{spread(bare_key, 'us')} bare SDL2")
turn = column("3840x2160", "BM_WindowPageTurnToAnotherPage", "real_time")
print(f"{'page turn, 3840x2160':<34}{spread(turn, 'ms'):<36}8 ms (half a frame)")
for size in ("1920x1080", "3840x2160"):
    idle = column(size, "BM_IdleAtMenu", "cpu_percent")
    bare = column(size, "BM_IdleAtMenu", "bare_sdl_percent")
    print(f"{'idle at a menu, ' + size:<34}{spread(idle, '%'):<36}{spread(bare, '%')} bare SDL2")
mem = column("3840x2160", "BM_PeakMemory", "halvane_mb")
bare_mem = column("3840x2160", "BM_PeakMemory", "bare_sdl_mb")
print(f"{'peak memory, 3840x2160':<34}{spread(mem, 'MB'):<36}{spread(bare_mem, 'MB')} bare SDL2")
EOF
rm -rf "$out"
