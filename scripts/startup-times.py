#!/usr/bin/env python3
"""Start-up times of pegdrop: starts the program N times for each case and prints the medians.

Cases: a headless start on an empty data folder (a new player), on a data folder an earlier run
left (a returning player), and a start in a window (under Xvfb when there is no display). The
times come from the program's own debug lines ("start-up: ..."), whose monotonic clock reading is
set against the moment this script started the process, so they count from process start.

  scripts/startup-times.py [--runs N] [--pegdrop build/src/app/pegdrop] [--no-window] [--folder DIR]
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SETTINGS = os.path.join(ROOT, "tests", "program", "loopback_settings.json")
MILESTONE = re.compile(r"start-up: (.+?) [\d.]+ ms after .* \(monotonic clock ([\d.]+) s\)")


def run(pegdrop, args, env):
    """One start: the milliseconds from process start to each milestone, and the peak RSS in MB."""
    env = dict(env, SPDLOG_LEVEL="debug")
    began = time.monotonic()
    process = subprocess.Popen([pegdrop, "--settings", SETTINGS] + args, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    log = process.stderr.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"pegdrop {' '.join(args)} ended with {process.returncode}:\n{log[-2000:]}")
    times = {m.group(1): (float(m.group(2)) - began) * 1000 for m in MILESTONE.finditer(log)}
    return times, usage.ru_maxrss / 1024


def start_xvfb():
    """A display of our own on a free number; the process, or None when one is already set."""
    if os.environ.get("DISPLAY"):
        return None, os.environ
    for number in range(90, 120):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            break
    xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            break
        time.sleep(0.05)
    return xvfb, dict(os.environ, DISPLAY=f":{number}")


def report(name, runs, milestones):
    rss = statistics.median(r[1] for r in runs)
    parts = []
    for milestone in milestones:
        values = [r[0][milestone] for r in runs if milestone in r[0]]
        if not values:  # a program from before that milestone was logged
            parts.append(f"{milestone}: not logged")
            continue
        if len(values) != len(runs):
            sys.exit(f"{name}: \"{milestone}\" missing from {len(runs) - len(values)} of {len(runs)} runs")
        parts.append(f"{milestone} {statistics.median(values):.1f} ms (min {min(values):.1f}, max {max(values):.1f})")
    print(f"{name:<18} n={len(runs)}  " + "; ".join(parts) + f"; peak RSS {rss:.0f} MB", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--pegdrop", default=os.path.join(ROOT, "build", "src", "app", "pegdrop"))
    parser.add_argument("--no-window", action="store_true", help="leave out the window case")
    parser.add_argument("--folder", default="/dev/shm" if os.path.isdir("/dev/shm") else None,
                        help="where the data folders go (default /dev/shm; a folder on disk shows what "
                        "creating the files costs there)")
    options = parser.parse_args()
    scratch = tempfile.mkdtemp(prefix="pegdrop-startup-", dir=options.folder)
    # A second and a half of game time: the loading sequence's one-second wait, then the board.
    headless = ["--headless", "--seconds", "1.5"]
    try:
        print(f"load average {' '.join(f'{v:.2f}' for v in os.getloadavg())}; data folders in {scratch}", flush=True)
        returning = os.path.join(scratch, "returning")
        run(options.pegdrop, headless + ["--data-dir", returning], os.environ)
        fresh, again = [], []
        # Interleaved, so that a burst of load elsewhere on the machine falls on both cases.
        for i in range(options.runs):
            folder = os.path.join(scratch, f"fresh{i}")
            fresh.append(run(options.pegdrop, headless + ["--data-dir", folder], os.environ))
            shutil.rmtree(folder, ignore_errors=True)
            again.append(run(options.pegdrop, headless + ["--data-dir", returning], os.environ))
        report("headless fresh", fresh, ["first game frame"])
        report("headless returning", again, ["first game frame"])
        if options.no_window:
            return
        xvfb, env = start_xvfb()
        try:
            window = ["--frames", "3", "--data-dir", returning]
            windows, fresh_windows = [], []
            for i in range(options.runs):
                windows.append(run(options.pegdrop, window, env))
                folder = os.path.join(scratch, f"window{i}")
                fresh_windows.append(run(options.pegdrop, ["--frames", "3", "--data-dir", folder], env))
                shutil.rmtree(folder, ignore_errors=True)
            shown = ["video started", "window made", "window and its renderer made", "first loading frame drawn",
                     "accelerated renderer made"]
            report("window returning", windows, shown)
            report("window fresh", fresh_windows, shown)
        finally:
            if xvfb:
                xvfb.terminate()
                xvfb.wait()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
