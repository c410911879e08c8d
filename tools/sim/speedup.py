#!/usr/bin/env python3
"""The simulator's speed: the same players (same seeds, same horizon) with one worker and with N,
repeated, and the speed-up as the ratio of the median wall times; the CPU time per simulated
player-day; the cost of merging the result into the report; and, with --study, the wall time of a
study of more players over the same days, extrapolated from the N-worker run (a player's first day
costs more than the later ones, so measure with the study's days). With --board-bench, the game frame's drops per
CPU-minute at 10, 100 and 300 balls in flight, from bench_BoardFrame.

  tools/sim/speedup.py build/tools/sim/pegdrop-sim --players 30 --days 7 --repetitions 3 \
      --study 10000 --board-bench build/bench/bench_BoardFrame

Every run must give the same report byte for byte: the worker count changes the speed, never the
result. The machine should be otherwise idle; the load average is printed beside the figures."""
import argparse
import os
import re
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SCRATCH = "/dev/shm" if os.path.isdir("/dev/shm") else None


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def run_players(args, jobs, out):
    """One run of the players' part (--shard 1/1 writes partial.json, no charts): wall, CPU, drops."""
    command = [args.sim, "--players", str(args.players), "--days", str(args.days), "--preset", args.preset,
               "--seed", str(args.seed), "--jobs", str(jobs), "--shard", "1/1", "--out", out]
    if args.model:
        command += ["--model", args.model]
    cpu = children_cpu()
    started = time.monotonic()
    done = subprocess.run(command, capture_output=True, text=True)
    wall = time.monotonic() - started
    cpu = children_cpu() - cpu
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)}: exit {done.returncode}\n{done.stdout}{done.stderr}")
    drops = re.search(r"([0-9.e+]+) balls landed", done.stderr)
    return {"wall": wall, "cpu": cpu, "drops": float(drops.group(1)) if drops else 0.0}


def read(path):
    with open(path, "rb") as f:
        return f.read()


def board_bench(bench, repetitions):
    """The game frame beside the plain Box2D world; its closing lines hold the drops per CPU-minute."""
    done = subprocess.run([bench, "--benchmark_filter=BM_GameFrame|BM_PlainBox2DFrame",
                           f"--benchmark_repetitions={repetitions}", "--benchmark_report_aggregates_only=true"],
                          capture_output=True, text=True, env=dict(os.environ, TMPDIR=SCRATCH or "/tmp"))
    if done.returncode != 0:
        sys.exit(f"{bench}: exit {done.returncode}\n{done.stderr}")
    return [line for line in done.stdout.splitlines() if line.startswith("game/plain frame")]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sim", help="the pegdrop-sim program")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="workers of the parallel run (default: the cores)")
    parser.add_argument("--players", type=int, default=0, help="players of each run (default: twice the workers)")
    parser.add_argument("--days", type=int, default=1)
    parser.add_argument("--preset", default="casual")
    parser.add_argument("--model", help="player model options over the preset (JSON file)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--repetitions", type=int, default=3)
    parser.add_argument("--study", type=int, metavar="PLAYERS",
                        help="extrapolate the wall time of this many players over the same days with N workers")
    parser.add_argument("--board-bench", help="bench_BoardFrame, for the drops per CPU-minute of the game frame")
    args = parser.parse_args()
    args.players = args.players or 2 * args.jobs
    if args.players < args.jobs:
        sys.exit("--players must be at least --jobs, or the parallel run leaves workers idle")

    work = tempfile.mkdtemp(prefix="pegdrop-speedup-", dir=SCRATCH)
    try:
        load_before = os.getloadavg()[0]
        runs = {1: [], args.jobs: []}
        reference = None
        for r in range(args.repetitions):
            # Alternating the order shares a drift of the machine's load between both.
            for jobs in ([1, args.jobs] if r % 2 == 0 else [args.jobs, 1]):
                out = os.path.join(work, f"jobs{jobs}-{r}")
                runs[jobs].append(run_players(args, jobs, out))
                partial = read(os.path.join(out, "partial.json"))
                if reference is None:
                    reference = partial
                elif partial != reference:
                    sys.exit(f"{out}/partial.json differs from the first run's: the same players must give the same result")
        # The fixed cost after the players: merging the result into the report, its charts and page.
        started = time.monotonic()
        merge = subprocess.run([args.sim, "merge", os.path.join(work, "jobs1-0"), "--into", os.path.join(work, "report")],
                               capture_output=True, text=True)
        merge_wall = time.monotonic() - started
        if merge.returncode != 0:
            sys.exit(f"merge: exit {merge.returncode}\n{merge.stderr}")
        load_after = os.getloadavg()[0]
    finally:
        shutil.rmtree(work, ignore_errors=True)

    player_days = args.players * args.days
    serial = statistics.median(run["wall"] for run in runs[1])
    parallel = statistics.median(run["wall"] for run in runs[args.jobs])
    print(f"{args.players} players x {args.days} day{'s' if args.days != 1 else ''}, preset {args.preset}, seed {args.seed}, "
          f"{args.repetitions} repetitions; load average {load_before:.1f} before, {load_after:.1f} after")
    for jobs, label in ((1, "1 worker"), (args.jobs, f"{args.jobs} workers")):
        walls = ", ".join(f"{run['wall']:.2f}" for run in runs[jobs])
        cpu = statistics.median(run["cpu"] for run in runs[jobs])
        drops = statistics.median(run["drops"] for run in runs[jobs])
        print(f"  {label}: wall {statistics.median(run['wall'] for run in runs[jobs]):.2f} s (runs {walls}), "
              f"CPU {cpu / player_days:.3f} s per player-day, {drops / (cpu / 60) if cpu else 0:.0f} drops per CPU-minute")
    speedup = serial / parallel if parallel else 0
    print(f"speed-up 1 -> {args.jobs} workers: {speedup:.2f} ({speedup / args.jobs:.2f} per worker; goal 0.80)")
    print(f"merge into the report with charts: {merge_wall:.2f} s")
    if args.study:
        estimate = parallel * args.study / args.players + merge_wall
        print(f"study of {args.study} players x {args.days} days with {args.jobs} workers: about {estimate / 60:.1f} min "
              f"({parallel:.2f} s for {args.players} players, times {args.study / args.players:.1f}, plus the merge)")
    if args.board_bench:
        for line in board_bench(args.board_bench, args.repetitions):
            print(line)


if __name__ == "__main__":
    main()
