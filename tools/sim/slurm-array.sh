#!/bin/bash
# A large study on a Slurm cluster: one array task per shard, then one merge.
#   sbatch --array=1-64 --cpus-per-task=8 tools/sim/slurm-array.sh 100000 7 casual study/
#   sbatch --dependency=afterok:<array job id> --wrap "$PEGDROP_SIM merge study/shard*/ --into study/report"
# Every task runs the same players' slice K of N with the same seed, so the merge equals one run.
# Each task uses the CPUs Slurm gave it (--cpus-per-task, else the node's share it was given).
# PEGDROP_SIM names the simulator to run (default: pegdrop-sim on the PATH); sbatch runs a copy of
# this script, so give an absolute path when the program is not installed, and export it:
#   PEGDROP_SIM=/opt/pegdrop/bin/pegdrop-sim sbatch --export=ALL --array=1-64 ...
#SBATCH --job-name=pegdrop-sim
#SBATCH --time=02:00:00
set -euo pipefail
players=${1:?players}
days=${2:?days}
preset=${3:?preset}
out=${4:?output folder}
sim=${PEGDROP_SIM:-pegdrop-sim}
k=${SLURM_ARRAY_TASK_ID:?run under sbatch --array}
n=${SLURM_ARRAY_TASK_COUNT:?run under sbatch --array}
cpus=${SLURM_CPUS_PER_TASK:-${SLURM_CPUS_ON_NODE:-$(nproc)}}
if ! command -v "$sim" >/dev/null; then
  echo "slurm-array.sh: no simulator at \"$sim\"; set PEGDROP_SIM to its path" >&2
  exit 2
fi
mkdir -p "$out"
exec "$sim" --players "$players" --days "$days" --preset "$preset" --seed "${SEED:-1}" \
  --jobs "$cpus" --shard "$k/$n" --out "$out/shard$k"
