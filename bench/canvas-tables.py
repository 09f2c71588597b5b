#!/usr/bin/env python3
"""The canvas README's tables of page turns, measured anew and written as Markdown.

  bench/canvas-tables.py [--build DIR] [--rounds N] [--jobs N]
                         [--only times|instructions|window] [--save FILE] [--against FILE]
                         [--sizes 1280x682,...] [--screens 1280x720,...]

Every table comes from the benchmarks' JSON output (--benchmark_out), never from
figures copied by hand:
- times: BM_PageTurnFiltered (drawing, filtering and keeping, no screen) in ROUNDS
  rounds, each a run with the canvas's speed-ups and then one on the plain path
  (LESSONS_PLAIN_PIPELINE=1), so that both meet the same spells of a busy machine.
  Each time is the median over the rounds, with the machine's load (the 1-minute
  load average each run's JSON context recorded, lowest to highest) beside it; each
  ratio is the median of the rounds' own ratios, taken between two runs made back to
  back, not between times of different sittings.
- window: window_bench's BM_WindowTurn and BM_KeyToPresent (from the change to the end
  of its present, in an Xvfb window filling each screen, no window manager), in ROUNDS
  rounds of a run with the speed-ups then one on the plain path, as for the times
  (each figure run in a process of its own, run again if it ends early);
- instructions: BM_PageTurnCounted under callgrind, counting only
  Downsampler::UpdateDiffering: a run of 10 turns less one of 2, over 16 updates
  (8 turns, both directions). Counts do not depend on the machine's load.
--save writes the instruction counts as JSON; --against FILE (saved before a change)
adds its counts and the change's ratio to the instructions table.
Prints the Markdown on standard output, the runs' progress on standard error; exits
1 when something it needs is missing or a figure was not measured.
"""
import argparse
import concurrent.futures
import json
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TURNS = [(0, "near-identical turn"), (1, "menu -> lesson page"), (2, "lesson page -> lesson page"),
         (3, "panel page -> formulas")]
SIZES = ["1280x682", "1920x1024", "3840x2048", "5120x2731"]  # the pictures letterboxed in SCREENS
SCREENS = ["1280x720", "1920x1080", "3840x2160", "5120x2880"]
PATHS = [("fast", "0"), ("plain", "1")]


def machine():
    model = platform.processor() or platform.machine()
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return f"{model}, {os.cpu_count()} logical CPUs, {platform.system()} {platform.release()}"


def run_bench(bench, args, plain, out):
    env = dict(os.environ, LESSONS_PLAIN_PIPELINE=plain, DISPLAY="")
    subprocess.run([bench, *args, f"--benchmark_out={out}", "--benchmark_out_format=json"], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open(out) as f:
        return json.load(f)


def base_name(name):
    return "/".join(p for p in name.split("/") if ":" not in p and p not in ("real_time", "manual_time"))


def times(bench, rounds, sizes, tmp):
    """{(turn, size, path): [ms per round]}, {(turn, size): [plain/fast per round]}, loads."""
    ms, ratios, loads = {}, {}, {}
    for r in range(rounds):
        this_round = {}
        for path, plain in PATHS:
            print(f"-- times: round {r + 1} of {rounds}, {path}", file=sys.stderr)
            data = run_bench(bench, ["--benchmark_filter=^BM_PageTurnFiltered/"], plain,
                             os.path.join(tmp, f"times.{r}.{path}.json"))
            load = data["context"].get("load_avg", [float("nan")])[0]
            for b in data["benchmarks"]:
                if b.get("run_type") != "iteration" or b.get("error_occurred"):
                    continue
                _, turn, w, h = base_name(b["name"]).split("/")
                key = (int(turn), f"{w}x{h}", path)
                ms.setdefault(key, []).append(float(b["real_time"]))
                loads.setdefault(key, []).append(load)
                this_round[key] = float(b["real_time"])
        for turn, _ in TURNS:
            for size in sizes:
                f, p = this_round.get((turn, size, "fast")), this_round.get((turn, size, "plain"))
                if f and p:
                    ratios.setdefault((turn, size), []).append(p / f)
    return ms, ratios, loads


def window(build, rounds, screens, tmp):
    """As times(), for window_bench's turns and key echo in an Xvfb screen of each size."""
    bench = os.path.join(build, "bench", "window_bench")
    ms, ratios, loads = {}, {}, {}
    for screen in screens:
        fd = os.path.join(tmp, f"xvfb.{screen}")
        with open(fd, "w") as f:
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{screen}x24", "-nolisten", "tcp"],
                                    stdout=f, stderr=subprocess.DEVNULL)
        try:
            for _ in range(100):
                if os.path.getsize(fd) > 0:
                    break
                time.sleep(0.1)
            with open(fd) as f:
                display = ":" + f.read().split()[0]
            for r in range(rounds):
                this_round = {}
                for path, plain in PATHS:
                    print(f"-- window: {screen}, round {r + 1} of {rounds}, {path}", file=sys.stderr)
                    env = dict(os.environ, LESSONS_PLAIN_PIPELINE=plain, DISPLAY=display)
                    # One run a figure, each run again up to three times in all if it ends
                    # early (now and then the host finds no display as it starts).
                    for turn, filter_ in [(t, f"^BM_WindowTurn/{t}/") for t, _ in TURNS] + [("key", "^BM_KeyToPresent/")]:
                        out = os.path.join(tmp, f"window.{screen}.{r}.{path}.{turn}.json")
                        for _ in range(3):
                            done = subprocess.run([bench, f"--benchmark_filter={filter_}", f"--benchmark_out={out}",
                                                   "--benchmark_out_format=json"], env=env,
                                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                            if done.returncode == 0:
                                break
                        else:
                            continue
                        with open(out) as f:
                            data = json.load(f)
                        load = data["context"].get("load_avg", [float("nan")])[0]
                        for b in data["benchmarks"]:
                            if b.get("run_type") != "iteration" or b.get("error_occurred"):
                                continue
                            value = float(b["real_time"]) / (1e3 if turn == "key" else 1)  # ms
                            key = (turn, screen, path)
                            ms.setdefault(key, []).append(value)
                            loads.setdefault(key, []).append(load)
                            this_round[key] = value
                for turn in [t for t, _ in TURNS] + ["key"]:
                    f, p = this_round.get((turn, screen, "fast")), this_round.get((turn, screen, "plain"))
                    if f and p:
                        ratios.setdefault((turn, screen), []).append(p / f)
        finally:
            xvfb.kill()
            xvfb.wait()
    return ms, ratios, loads


def time_table(ms, ratios, loads, rows, sizes, unmeasured, what, column="picture"):
    print(f"| change | {column} | with the speed-ups | plain path | load | plain / fast |")
    print("|---|---|---|---|---|---|")
    for turn, label in rows:
        for size in sizes:
            f, p = ms.get((turn, size, "fast")), ms.get((turn, size, "plain"))
            r = ratios.get((turn, size))
            if not f or not p or not r:
                unmeasured.append(f"{label} at {size} ({what})")
                continue
            load = load_range(loads[(turn, size, "fast")] + loads[(turn, size, "plain")])
            print(f"| {label} | {size} | {milliseconds(statistics.median(f))} | "
                  f"{milliseconds(statistics.median(p))} | {load} | {statistics.median(r):.2f}x |")


def milliseconds(v):
    return f"{v * 1e3:.0f} us" if v < 0.1 else f"{v:.2f} ms"


def callgrind_count(bench, turn, size, iterations, plain, tmp):
    w, h = size.split("x")
    out = os.path.join(tmp, f"callgrind.{turn}.{size}.{iterations}.{plain}.out")
    env = dict(os.environ, LESSONS_PLAIN_PIPELINE=plain, DISPLAY="")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                    "--toggle-collect=platform::Downsampler::UpdateDiffering(*", bench,
                    f"--benchmark_filter=^BM_PageTurnCounted/{turn}/{w}/{h}/iterations:{iterations}/"],
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open(out) as f:
        for line in f:
            m = re.match(r"(?:summary|totals): (\d+)", line)
            if m:
                return int(m.group(1))
    raise RuntimeError(f"no count in {out}")


def instructions(bench, sizes, jobs, tmp):
    """{"turn/size/path": instructions per update}."""
    keys = [(turn, size, path, plain) for turn, _ in TURNS for size in sizes for path, plain in PATHS]

    def per_update(key):
        turn, size, path, plain = key
        print(f"-- callgrind: turn {turn}, {size}, {path}", file=sys.stderr)
        many = callgrind_count(bench, turn, size, 10, plain, tmp)
        few = callgrind_count(bench, turn, size, 2, plain, tmp)
        return f"{turn}/{size}/{path}", (many - few) / 16

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return dict(pool.map(per_update, keys))


def millions(n):
    return f"{n / 1e6:.1f} M"


def load_range(values):
    return f"{min(values):.1f}" if min(values) == max(values) else f"{min(values):.1f}-{max(values):.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[1])
    parser.add_argument("--build", default="build")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--jobs", type=int, default=2, help="callgrind runs at a time")
    parser.add_argument("--only", choices=["times", "instructions", "window"])
    parser.add_argument("--save")
    parser.add_argument("--against")
    parser.add_argument("--sizes", default=",".join(SIZES))
    parser.add_argument("--screens", default=",".join(SCREENS))
    args = parser.parse_args()
    sizes, screens = args.sizes.split(","), args.screens.split(",")
    bench = os.path.join(args.build, "bench", "platform_bench")
    missing = []
    if not os.access(bench, os.X_OK):
        missing.append(f"{bench} (a build with the benchmarks: cmake --build {args.build} --target platform_bench)")
    if args.only in (None, "instructions") and shutil.which("valgrind") is None:
        missing.append("valgrind (apt-get install valgrind)")
    if args.only in (None, "window"):
        if shutil.which("Xvfb") is None:
            missing.append("Xvfb (apt-get install xvfb)")
        if not os.access(os.path.join(args.build, "bench", "window_bench"), os.X_OK):
            missing.append(f"{args.build}/bench/window_bench")
    if missing:
        print("canvas-tables.py needs: " + "; ".join(missing), file=sys.stderr)
        return 1
    unmeasured = []
    with tempfile.TemporaryDirectory() as tmp:
        if args.only in (None, "times"):
            ms, ratios, loads = times(bench, args.rounds, sizes, tmp)
            print(f"Machine: {machine()}.")
            print("platform_bench's BM_PageTurnFiltered (drawing, filtering and")
            print(f"keeping, no screen), {args.rounds} rounds of a run with the speed-ups then one on the plain")
            print("path; medians of the rounds, the 1-minute load average of the runs beside them, and")
            print("the median of the rounds' own plain / fast ratios:")
            print()
            time_table(ms, ratios, loads, TURNS, sizes, unmeasured, "time")
            print()
        if args.only in (None, "window"):
            ms, ratios, loads = window(args.build, args.rounds, screens, tmp)
            print(f"Machine: {machine()}.")
            print("window_bench in an Xvfb screen of each size (no window manager):")
            print("from the start of the new page's drawing (the key's event, for the key echo) to the end")
            print(f"of its present, {args.rounds} rounds of a run with the speed-ups then one on the plain path;")
            print("medians of the rounds, the 1-minute load average of the runs beside them, and the")
            print("median of the rounds' own plain / fast ratios:")
            print()
            time_table(ms, ratios, loads, TURNS + [("key", "key echo")], screens, unmeasured, "window", "screen")
            print()
        if args.only in (None, "instructions"):
            counts = instructions(bench, sizes, args.jobs, tmp)
            before = {}
            if args.against:
                with open(args.against) as f:
                    before = json.load(f)
            print("Instructions per update (callgrind, platform_bench's BM_PageTurnCounted: filtering and")
            print("keeping only, both directions of each turn; the plain path's counts leave out its clear,")
            print("a memset of the canvas while drawing):")
            print()
            if before:
                print("| change | picture | before | now | now / before | plain path | plain / now |")
                print("|---|---|---|---|---|---|---|")
            else:
                print("| change | picture | with the speed-ups | plain path | plain / fast |")
                print("|---|---|---|---|---|")
            for turn, label in TURNS:
                for size in sizes:
                    f, p = counts.get(f"{turn}/{size}/fast"), counts.get(f"{turn}/{size}/plain")
                    if not f or not p:
                        unmeasured.append(f"{label} at {size} (instructions)")
                        continue
                    b = before.get(f"{turn}/{size}/fast")
                    if before and b:
                        print(f"| {label} | {size} | {millions(b)} | {millions(f)} | {f / b:.3f} | {millions(p)} "
                              f"| {p / f:.2f}x |")
                    else:
                        print(f"| {label} | {size} | {millions(f)} | {millions(p)} | {p / f:.2f}x |")
            if args.save:
                with open(args.save, "w") as f:
                    json.dump(counts, f, indent=1)
    if unmeasured:
        print("not measured: " + "; ".join(unmeasured), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
