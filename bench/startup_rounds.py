#!/usr/bin/env python3
"""Start-up time and resident memory of the launcher against a bare Qt window, side by side.

Each program reports its first painted frame (launcher/first_paint_report.h) and exits. A
run's start time is from just before the process is started to the moment of that report;
its memory is the VmRSS at that moment. The programs alternate, the order reversing each
round, and the medians of the rounds are compared.

Usage: startup_rounds.py BARE_PROGRAM LAUNCHER_PROGRAM [ROUNDS]
"""
import os
import re
import statistics
import subprocess
import sys
import time

REPORT = re.compile(
    r"first-paint monotonic_ns=(\d+) elapsed_ms=(-?\d+) vmrss_kb=(-?\d+) webengine=(yes|no)")
PHASE = re.compile(r"^phase name=(\S+) monotonic_ns=(\d+) vmrss_kb=(-?\d+)$", re.MULTILINE)
# The launcher against a bare window drawing the same Chinese text: the most it may take, in
# time to the first painted frame and in resident memory then.
GOAL = 1.10


def print_goal(figure, ratio):
    """One line for the goals table that bench/run.sh prints at the end."""
    print(f"goal | {figure} | {ratio:.2f} | {GOAL:.2f}")


def run_once(command, extra_env):
    program = command[0]
    env = dict(os.environ, **extra_env)
    started = time.monotonic_ns()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               env=env, text=True)
    try:
        output, _ = process.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        raise RuntimeError(f"{program}: no first-paint report within 60 s")
    match = REPORT.search(output)
    if match is None:
        raise RuntimeError(f"{program}: exit status {process.returncode}, no report in {output!r}")
    # Each phase: the time it took since the one before (the first: since the process was
    # started) and the resident memory it added; the first paint closes the last phase.
    phases = []
    previous_ns, previous_kb = started, 0
    marks = [(m.group(1), int(m.group(2)), int(m.group(3))) for m in PHASE.finditer(output)]
    marks.append(("first-paint", int(match.group(1)), int(match.group(3))))
    for name, stamp_ns, rss_kb in marks:
        phases.append((name, (stamp_ns - previous_ns) / 1e6, rss_kb - previous_kb))
        previous_ns, previous_kb = stamp_ns, rss_kb
    return {
        "start_ms": (int(match.group(1)) - started) / 1e6,
        "rss_kb": int(match.group(3)),
        "webengine": match.group(4) == "yes",
        "phases": phases,
    }


def phase_medians(runs):
    """The median time and memory of each phase over the rounds, in the order of the start."""
    names = [name for name, _, _ in runs[0]["phases"]]
    medians = {}
    for index, name in enumerate(names):
        rows = [r["phases"][index] for r in runs if len(r["phases"]) > index]
        medians[name] = (statistics.median(row[1] for row in rows),
                         statistics.median(row[2] for row in rows) / 1024)
    return medians


def describe_phases(launcher_runs, bare_runs):
    """The launcher's phases beside the bare window's, where the bare window has the phase: the
    bare window's first paint comes right after its "shown" and covers the launcher's own work
    from "single-instance" on."""
    launcher, bare = phase_medians(launcher_runs), phase_medians(bare_runs)
    print("start, phase by phase (median of the rounds; bare+text where it has the phase):")
    print(f"  {'phase':<28} {'ms':>7} {'MiB added':>10} {'bare ms':>8} {'bare MiB':>9}")
    for name, (ms, mib) in launcher.items():
        line = f"  {name:<28} {ms:7.1f} {mib:10.1f}"
        if name in bare:
            line += f" {bare[name][0]:8.1f} {bare[name][1]:9.1f}"
        print(line)
    for name, (ms, mib) in bare.items():
        if name not in launcher:
            print(f"  {'':<28} {'':>7} {'':>10} {ms:8.1f} {mib:9.1f}  ({name})")


def describe(name, runs):
    starts = [r["start_ms"] for r in runs]
    rss = [r["rss_kb"] for r in runs]
    print(f"{name:>12}: start median {statistics.median(starts):7.1f} ms"
          f" (min {min(starts):.1f}, max {max(starts):.1f});"
          f" VmRSS median {statistics.median(rss) / 1024:6.1f} MiB"
          f" (min {min(rss) / 1024:.1f}, max {max(rss) / 1024:.1f})")
    return statistics.median(starts), statistics.median(rss)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    bare, launcher = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    # "bare+text" also draws a line of Chinese text: what Qt's fonts cost on their own.
    programs = {
        "bare": ([bare], {}),
        "bare+text": ([bare, "--text"], {"TOVRIN_REPORT_FIRST_PAINT": "1"}),
        "launcher": ([launcher], {"TOVRIN_REPORT_FIRST_PAINT": "1"}),
    }
    # One unrecorded run each brings the libraries and resources into the page cache.
    for program, extra_env in programs.values():
        run_once(program, extra_env)
    runs = {name: [] for name in programs}
    for index in range(rounds):
        order = list(programs) if index % 2 == 0 else list(reversed(programs))
        for name in order:
            runs[name].append(run_once(*programs[name]))

    print(f"start-up to the first painted frame, {rounds} rounds, DISPLAY={os.environ.get('DISPLAY')}, "
          f"WAYLAND_DISPLAY={os.environ.get('WAYLAND_DISPLAY')}, "
          f"QT_SCALE_FACTOR={os.environ.get('QT_SCALE_FACTOR')}")
    bare_start, bare_rss = describe("bare", runs["bare"])
    text_start, text_rss = describe("bare+text", runs["bare+text"])
    launcher_start, launcher_rss = describe("launcher", runs["launcher"])
    describe_phases(runs["launcher"], runs["bare+text"])
    webengine = any(r["webengine"] for r in runs["launcher"])
    print(f"launcher has libQt6WebEngine mapped at first paint: {'yes' if webengine else 'no'}")
    print(f"for reference: start launcher/bare = {launcher_start / bare_start:.2f},"
          f" memory launcher/bare = {launcher_rss / bare_rss:.2f};"
          f" bare+text/bare = {text_start / bare_start:.2f} start,"
          f" {text_rss / bare_rss:.2f} memory")
    print_goal("start to first paint: launcher / bare window with the same text",
               launcher_start / text_start)
    print_goal("memory at first paint: launcher / bare window with the same text",
               launcher_rss / text_rss)
    # WebEngine at start-up is a fault of the launcher, not a matter of speed.
    return 1 if webengine else 0


if __name__ == "__main__":
    sys.exit(main())
