#!/bin/bash
# A large study on a Slurm cluster: one array task per shard, then one merge.
#   sbatch --array=1-64 tools/sim/slurm-array.sh 100000 7 casual study/
#   sbatch --dependency=afterok:<array job id> --wrap "pegdrop-sim merge study/shard*/ --into study/report"
# Every task runs the same players' slice K of N with the same seed, so the merge equals one run.
#SBATCH --job-name=pegdrop-sim
#SBATCH --cpus-per-task=16
#SBATCH --time=02:00:00
set -euo pipefail
players=${1:?players}
days=${2:?days}
preset=${3:?preset}
out=${4:?output folder}
k=${SLURM_ARRAY_TASK_ID:?run under sbatch --array}
n=${SLURM_ARRAY_TASK_COUNT:?run under sbatch --array}
mkdir -p "$out"
exec pegdrop-sim --players "$players" --days "$days" --preset "$preset" --seed "${SEED:-1}" \
  --jobs "${SLURM_CPUS_PER_TASK:-1}" --shard "$k/$n" --out "$out/shard$k"
