#!/usr/bin/env bash
# Rendering figures: frame cost of the scene renderer against plain SDL drawing of the same
# textures (software renderer, 720x1280, headless), then the CPU of a still window over 10 s
# (under Xvfb when there is no display). Usage: bench/render/run.sh [build-folder]
set -euo pipefail
BUILD=${1:-build}
cd "$(dirname "$0")/../.."
BIN="$BUILD/bench/render"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "-- frame cost, 300 sprites + 50 texts, 720x1280, software renderer"
SDL_VIDEODRIVER=dummy "$BIN/catcorp-render-bench" --benchmark_min_time=1 --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true

echo "-- still window, 10 s"
still() {
  if [ -n "${DISPLAY:-}" ]; then
    env -u SDL_VIDEODRIVER "$BIN/catcorp-still-window" "$@"
  else
    env -u SDL_VIDEODRIVER xvfb-run -a -s "-screen 0 720x1280x24" "$BIN/catcorp-still-window" "$@"
  fi
}
still --scene bench --settle 3 --seconds 10
still --scene game --settle 5 --seconds 10

echo "-- a dialog popping open over the benchmark screen (frame CPU, main thread)"
SDL_VIDEODRIVER=dummy "$BIN/catcorp-pop-bench"

echo "-- the card panel revealing ten cards over the play screen (frame CPU, main thread)"
SDL_VIDEODRIVER=dummy "$BIN/catcorp-card-reveal-bench"
