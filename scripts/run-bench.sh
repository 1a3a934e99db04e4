#!/usr/bin/env bash
# Runs every benchmark and load tool that the build produced; figures go to docs/performance.md by hand.
set -euo pipefail
BUILD=${1:-build}
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for b in bench/*/run.sh; do
  [ -x "$b" ] || continue
  echo "== $b"
  bash "$b" "$BUILD"
done
