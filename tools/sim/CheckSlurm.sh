#!/bin/bash
# The Slurm example: a task takes its worker count from its allocation and runs the simulator
# named by PEGDROP_SIM. First as a task's environment would set it, then, where a Slurm
# controller answers (a local one-node Slurm will do), as an array job and its merge.
# Usage: CheckSlurm.sh SCRIPT SIM WORK; exit 77 (skipped) when no controller answers.
set -euo pipefail
script=$1 sim=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
fail() { echo "CheckSlurm: $*" >&2; exit 1; }

task() {  # name, then VAR=value pairs of the task's environment
  local name=$1; shift
  env -i PATH=/usr/bin:/bin SLURM_ARRAY_TASK_ID=1 SLURM_ARRAY_TASK_COUNT=2 "$@" \
    bash "$script" 6 1 casual "$work/$name" 2>"$work/$name.err" >/dev/null
}
task node PEGDROP_SIM="$sim" SLURM_CPUS_ON_NODE=3 || fail "a task on 3 CPUs failed: $(cat "$work/node.err")"
grep -q "3 players in .* with 3 workers" "$work/node.err" || fail "3 CPUs did not give 3 workers: $(cat "$work/node.err")"
task cpus PEGDROP_SIM="$sim" SLURM_CPUS_ON_NODE=8 SLURM_CPUS_PER_TASK=2 || fail "a task of 2 CPUs failed"
grep -q "with 2 workers" "$work/cpus.err" || fail "--cpus-per-task 2 did not give 2 workers: $(cat "$work/cpus.err")"
if task missing PEGDROP_SIM="$work/no-such-program"; then fail "a missing simulator was run"; fi
grep -q "no simulator at \"$work/no-such-program\"; set PEGDROP_SIM" "$work/missing.err" ||
  fail "a missing simulator is not named: $(cat "$work/missing.err")"

if ! command -v sbatch >/dev/null || ! sinfo -h >/dev/null 2>&1; then
  echo "no Slurm controller answers here (install slurm-wlm and start one); the cluster run is skipped"
  exit 77
fi
job=$(PEGDROP_SIM="$sim" sbatch --parsable --wait --export=ALL --array=1-2 --cpus-per-task=1 \
  -o "$work/task-%a.log" "$script" 6 1 casual "$work/cluster") || fail "the array job failed: $(cat "$work"/task-*.log)"
"$sim" merge "$work"/cluster/shard*/ --into "$work/cluster/report" >/dev/null || fail "the shards do not merge"
players=$(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['players'])" "$work/cluster/report/report.json")
[ "$players" = 6 ] || fail "the merged report holds $players players, not 6"
echo "array job $job ran on Slurm and merged into 6 players"
