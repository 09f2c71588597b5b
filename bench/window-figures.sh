#!/bin/bash
# The window's figures a learner meets, each beside its reference: starts Xvfb at
# 1920x1080 and at 3840x2160 (with openbox as the desktop's window manager, or without
# one with --no-wm), runs window_bench on each, and prints
#   every page turn (bench/full_page.h) and the key echo, from the change to its
#     present, with the canvas's speed-ups and on the plain path
#     (LESSONS_PLAIN_PIPELINE=1), in interleaved runs (ROUNDS, default 5, of each):
#     median, min-max, and the drawing's and the present's shares;
#   key to present at 1920x1080 against a bare SDL2 window sending the same change;
#   idle CPU at a menu against a bare SDL2 window blinking at the same pace;
#   peak memory at 3840x2160 against a bare SDL2 window.
# --turns-only (after --no-wm, if both) leaves out the last three, which take minutes.
# SIZES names the screens (default: "1920x1080 3840x2160"; the last three need both),
# e.g. SIZES="1280x720 1920x1080 3840x2160 5120x2880" for a projector and a 5K screen.
# Extra arguments go to window_bench. BUILD names the build tree (default: build).
# Exits 1 when something it needs is missing, when an X server or the window manager
# does not start, when a run of window_bench ends early (its output is shown), or when
# a figure was not measured.
set -u
build=${BUILD:-build}
rounds=${ROUNDS:-5}
sizes=${SIZES:-1920x1080 3840x2160}
wm=1
turns_only=0
if [ "${1:-}" = "--no-wm" ]; then wm=0; shift; fi
if [ "${1:-}" = "--turns-only" ]; then turns_only=1; shift; fi
missing=
command -v python3 >/dev/null || missing="$missing python3 (apt-get install python3);"
command -v Xvfb >/dev/null || missing="$missing Xvfb (apt-get install xvfb);"
[ $wm = 0 ] || command -v openbox >/dev/null || missing="$missing openbox (apt-get install openbox, or run with --no-wm);"
[ -x "$build/bench/window_bench" ] || missing="$missing $build/bench/window_bench: a build with the tests and benchmarks (cmake -S . -B $build -DBUILD_TESTING=ON -DLESSONS_BENCHMARKS=ON && cmake --build $build);"
if [ -n "$missing" ]; then
  echo "window-figures.sh needs:$missing" >&2
  exit 1
fi
out=$(mktemp -d)
xvfb=
wm_pid=
stop_servers() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  wm_pid=
  xvfb=
}
trap 'stop_servers; rm -rf "$out"' EXIT

# Waits until a window manager has announced itself on the root window of display $1
# (_NET_SUPPORTING_WM_CHECK), as the real-window tests do: it then takes the requests
# of windows mapped after. Fails after 10 seconds.
wait_for_wm() {
  DISPLAY=$1 python3 - <<'EOF'
import ctypes, ctypes.util, sys, time
x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long,
                                 ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_void_p)]
x.XFree.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
if not display:
    sys.exit(1)
root = x.XDefaultRootWindow(display)
check = x.XInternAtom(display, b"_NET_SUPPORTING_WM_CHECK", 0)
XA_WINDOW = 33
deadline = time.monotonic() + 10
while time.monotonic() < deadline:
    kind, fmt, count, after, data = (ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(),
                                     ctypes.c_ulong(), ctypes.c_void_p())
    if x.XGetWindowProperty(display, root, check, 0, 1, 0, XA_WINDOW, ctypes.byref(kind),
                            ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after),
                            ctypes.byref(data)) == 0:
        if data:
            x.XFree(data)
        if count.value > 0:
            sys.exit(0)
    time.sleep(0.05)
sys.exit(1)
EOF
}

# Runs window_bench with the arguments given, its output on stderr. A run that ends
# early is a failure of the figures: shown with its status, and the script ends.
run_bench() {
  local what=$1
  shift
  "$build/bench/window_bench" "$@" >"$out/bench.log" 2>&1
  local status=$?
  cat "$out/bench.log" >&2
  if [ $status != 0 ]; then
    echo "window-figures.sh: window_bench ended early with status $status ($what); its output is above" >&2
    exit 1
  fi
}
for size in $sizes; do
  Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp >"$out/fd" 2>"$out/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$out/fd" ] && break; sleep 0.1; done
  if [ ! -s "$out/fd" ]; then
    echo "window-figures.sh: Xvfb did not start at $size:" >&2
    cat "$out/xvfb.log" >&2
    exit 1
  fi
  display=":$(head -1 "$out/fd")"
  if [ $wm = 1 ]; then
    DISPLAY=$display openbox --sm-disable >"$out/openbox.log" 2>&1 &
    wm_pid=$!
    if ! wait_for_wm "$display"; then
      echo "window-figures.sh: openbox did not take $display within 10 seconds:" >&2
      cat "$out/openbox.log" >&2
      exit 1
    fi
  fi
  echo "== screen $size ($([ $wm = 1 ] && echo openbox || echo no window manager)) on $display" >&2
  # The two paths in turn, so that both meet the same spells of a busy machine.
  for round in $(seq "$rounds"); do
    for path in fast plain; do
      plain=0
      [ $path = plain ] && plain=1
      echo "-- round $round, $path" >&2
      DISPLAY=$display LESSONS_PLAIN_PIPELINE=$plain run_bench "screen $size, round $round, $path" \
        --benchmark_filter='^BM_WindowTurn|^BM_KeyToPresent' \
        --benchmark_out="$out/$size.$path.$round.json" --benchmark_out_format=json "$@"
    done
  done
  if [ $turns_only = 0 ]; then
    DISPLAY=$display run_bench "screen $size, against bare SDL2" --benchmark_repetitions=5 \
      --benchmark_filter='^BM_KeyToPresent|^BM_BareKeyToPresent|^BM_IdleAtMenu|^BM_PeakMemory' \
      --benchmark_out="$out/$size.json" --benchmark_out_format=json "$@"
  fi
  stop_servers
done
python3 - "$out" "$rounds" "$turns_only" "$sizes" <<'EOF'
import glob, json, statistics, sys
out, rounds, turns_only = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"
sizes = sys.argv[4].split()
unmeasured = []

def load(pattern):
    runs = []
    for path in sorted(glob.glob(f"{out}/{pattern}")):
        try:
            with open(path) as f:
                runs += json.load(f)["benchmarks"]
        except (OSError, ValueError, KeyError):
            pass
    return runs

def base_name(name):
    # The benchmark and its arguments, without the suffixes of its options.
    return "/".join(p for p in name.split("/") if ":" not in p and p not in ("real_time", "manual_time"))

def column(runs, name, field):
    # Each repetition's or run's value of one benchmark (not the aggregates).
    return [float(r[field]) for r in runs
            if base_name(r["name"]) == name and r.get("run_type") == "iteration"
            and r.get(field) is not None and not r.get("error_occurred")]

def spread(values, unit, what, digits=3):
    if not values:
        unmeasured.append(what)
        return "(not measured)"
    return f"{statistics.median(values):.{digits}g} {unit} ({min(values):.{digits}g}-{max(values):.{digits}g}, n={len(values)})"

def median(values):
    return statistics.median(values) if values else float("nan")

turns = [("BM_WindowTurn/0", "near-identical turn"), ("BM_WindowTurn/1", "menu -> lesson page"),
         ("BM_WindowTurn/2", "lesson page -> lesson page"), ("BM_WindowTurn/3", "panel page -> formulas"),
         ("BM_KeyToPresent", "key echo")]
print(f"{'figure':<40}{'with the speed-ups':<36}{'plain path':<40}plain/fast")
for size in sizes:
    fast, plain = load(f"{size}.fast.*.json"), load(f"{size}.plain.*.json")
    for name, label in turns:
        unit = "us" if name == "BM_KeyToPresent" else "ms"
        f, p = column(fast, name, "real_time"), column(plain, name, "real_time")
        what = f"{label}, {size}"
        ratio = median(p) / median(f) if f and p else float("nan")
        print(f"{what:<40}{spread(f, unit, what + ' (fast)'):<36}{spread(p, unit, what + ' (plain)'):<40}{ratio:.2f}x")
        if name != "BM_KeyToPresent":
            parts = []
            for path, runs in (("fast", fast), ("plain", plain)):
                d, s = column(runs, name, "draw_ms"), column(runs, name, "present_ms")
                parts.append(f"{path}: drawing {median(d):.3g} ms, present {median(s):.3g} ms")
            print(f"{'':<40}{'; '.join(parts)}")
if not turns_only:
    print()
    print(f"{'figure':<36}{'the program':<34}reference")
    runs = {size: load(f"{size}.json") for size in ("1920x1080", "3840x2160")}
    key = column(runs["1920x1080"], "BM_KeyToPresent", "real_time")
    bare_key = column(runs["1920x1080"], "BM_BareKeyToPresent", "real_time")
    what = "key to present, 1920x1080"
    print(f"{what:<36}{spread(key, 'us', what):<34}{spread(bare_key, 'us', what + ' (bare SDL2)')} bare SDL2")
    for size in ("1920x1080", "3840x2160"):
        idle = column(runs[size], "BM_IdleAtMenu", "cpu_percent")
        bare = column(runs[size], "BM_IdleAtMenu", "bare_sdl_percent")
        what = "idle at a menu, " + size
        print(f"{what:<36}{spread(idle, '%', what):<34}{spread(bare, '%', what + ' (bare SDL2)')} bare SDL2")
    mem = column(runs["3840x2160"], "BM_PeakMemory", "halvane_mb")
    bare_mem = column(runs["3840x2160"], "BM_PeakMemory", "bare_sdl_mb")
    what = "peak memory, 3840x2160"
    print(f"{what:<36}{spread(mem, 'MB', what):<34}{spread(bare_mem, 'MB', what + ' (bare SDL2)')} bare SDL2")
if unmeasured:
    print("not measured: " + "; ".join(unmeasured), file=sys.stderr)
    sys.exit(1)
EOF
