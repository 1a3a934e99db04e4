#!/usr/bin/env bash
# Draw figures: the game logic of a run of a hundred combined draws (and of ten class draws),
# per draw. Usage: bench/gacha/run.sh [build-folder]
set -euo pipefail
BUILD=${1:-build}
cd "$(dirname "$0")/../.."
"$BUILD/bench/gacha/catcorp-draw-bench" --benchmark_min_time=1 --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true
