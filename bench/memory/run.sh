#!/usr/bin/env bash
# The game's memory in its window: bench/memory/visit.txt visits every screen, then plays 20
# rounds of dialogs, zooms and clock jumps, under Xvfb; rss_probe.py reads the resident set at
# each mark. Figures go to docs/performance.md ("Memory").
set -euo pipefail
BUILD=${1:-build}
cd "$(dirname "$0")/../.."
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for size in ${SIZES:-720x1280 1080x2400}; do
  # A real (virtual) display: `make bench` names the dummy driver for the other benchmarks.
  env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 1200x2500x24" \
    python3 bench/memory/rss_probe.py "$BUILD" "$size"
done
