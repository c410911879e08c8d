#!/usr/bin/env python3
"""The simulator's speed.

The same players (same seeds, same horizon) run with one worker and with N, repeated: the speed-up
as the ratio of the median wall times, and the CPU time per simulated player-day of both. With few
players per worker that ratio is held down by the tail, the last players running while the other
workers are idle; a large study hardly sees it. So two steady figures go beside it: N times the
one-worker wall time over the N-worker CPU time of the same players (the speed-up while every
worker is busy), and a throughput run of --sample players (default eight per worker) with N
workers, whose players per wall second are set against the one-worker run's.

With --study, the wall time of a study of that many players over the same days with N workers:
the throughput run's CPU time spread over the N workers and scaled to the study's players, plus
that run's own tail (its wall time beyond its CPU time over N: one round of the slowest players,
which a study pays once, not once per round), plus the merge into the report, fitted as a fixed
cost plus a cost per player from the merges of both runs' results. (A player's first day costs
more than the later ones, so measure with the study's days.) With --board-bench, the game frame's
drops per CPU-minute at 10, 100 and 300 balls in flight, from bench_BoardFrame.

  tools/sim/speedup.py build/tools/sim/pegdrop-sim --players 30 --days 7 --repetitions 3 \
      --study 10000 --board-bench build/bench/bench_BoardFrame

Every run must give the same result byte for byte, and the throughput run the same result for the
players both hold: the worker count changes the speed, never the result. The machine should be
otherwise idle; the load average is printed beside the figures."""
import json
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


def run_players(args, jobs, out, players=None):
    """One run of the players' part (--shard 1/1 writes partial.json, no charts): wall, CPU, drops."""
    command = [args.sim, "--players", str(players or args.players), "--days", str(args.days), "--preset", args.preset,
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


def merge_wall(args, run, out):
    """The fixed cost after the players: merging a run's result into the report, its charts and page."""
    started = time.monotonic()
    merge = subprocess.run([args.sim, "merge", run, "--into", out], capture_output=True, text=True)
    if merge.returncode != 0:
        sys.exit(f"merge: exit {merge.returncode}\n{merge.stderr}")
    return time.monotonic() - started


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
    parser.add_argument("--sample", type=int, default=0, metavar="PLAYERS",
                        help="players of the throughput run with N workers (default: eight per worker)")
    parser.add_argument("--study", type=int, metavar="PLAYERS",
                        help="estimate the wall time of this many players over the same days with N workers, "
                             "from the throughput run's CPU time per player and its tail (see above)")
    parser.add_argument("--board-bench", help="bench_BoardFrame, for the drops per CPU-minute of the game frame")
    args = parser.parse_args()
    args.players = args.players or 2 * args.jobs
    args.sample = args.sample or 8 * args.jobs
    if args.players < args.jobs or args.sample < args.players:
        sys.exit("--players must be at least --jobs, or the parallel run leaves workers idle, and --sample at least --players")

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
        load_sample = os.getloadavg()[0]
        out = os.path.join(work, "sample")
        sample = run_players(args, args.jobs, out, args.sample)
        first = json.loads(reference)["players"]
        if json.load(open(os.path.join(out, "partial.json")))["players"][:len(first)] != first:
            sys.exit(f"{out}/partial.json: its first {len(first)} players differ from the same players in the smaller run")
        merges = {args.players: merge_wall(args, os.path.join(work, "jobs1-0"), os.path.join(work, "report")),
                  args.sample: merge_wall(args, out, os.path.join(work, "sample-report"))}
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
    print(f"speed-up 1 -> {args.jobs} workers: {speedup:.2f} ({speedup / args.jobs:.2f} per worker; goal 0.80), "
          f"{args.players / args.jobs:.1f} players a worker, the tail included")
    parallel_cpu = statistics.median(run["cpu"] for run in runs[args.jobs])
    steady = args.jobs * serial / parallel_cpu if parallel_cpu else 0
    print(f"  steady, every worker busy (N x 1-worker wall / N-worker CPU): {steady:.2f} ({steady / args.jobs:.2f} per worker)")
    throughput = (args.sample / sample["wall"]) / (args.players / serial) if sample["wall"] else 0
    busy = sample["cpu"] / (args.jobs * sample["wall"]) if sample["wall"] else 0
    print(f"  throughput run of {args.sample} players ({args.sample / args.jobs:.1f} a worker; load average {load_sample:.1f}): "
          f"wall {sample['wall']:.2f} s, CPU {sample['cpu'] / (args.sample * args.days):.3f} s per player-day, "
          f"workers busy {100 * busy:.0f} % of it; players per second {throughput:.2f} times the 1-worker run's "
          f"({throughput / args.jobs:.2f} per worker)")
    # The merge as a fixed cost plus a cost per player, through its two measurements.
    per_player = (merges[args.sample] - merges[args.players]) / (args.sample - args.players) if args.sample > args.players else 0
    per_player = max(0.0, per_player)
    fixed = max(0.0, merges[args.players] - per_player * args.players)
    print(f"merge into the report with charts: {merges[args.players]:.2f} s for {args.players} players, "
          f"{merges[args.sample]:.2f} s for {args.sample}")
    if args.study:
        spread = sample["cpu"] / args.jobs
        tail = max(0.0, sample["wall"] - spread)
        merge = fixed + per_player * args.study
        estimate = spread * args.study / args.sample + tail + merge
        print(f"study of {args.study} players x {args.days} day{'s' if args.days != 1 else ''} with {args.jobs} workers: about {estimate / 60:.1f} min "
              f"(CPU {sample['cpu']:.1f} s for {args.sample} players over {args.jobs} workers, times "
              f"{args.study / args.sample:.1f}: {spread * args.study / args.sample / 60:.1f} min; the tail {tail:.1f} s; "
              f"the merge about {merge:.1f} s)")
    if args.board_bench:
        for line in board_bench(args.board_bench, args.repetitions):
            print(line)


if __name__ == "__main__":
    main()
