#!/usr/bin/env bash
# Plays the game in a window; without a display, plays the built-in demo script headless.
set -euo pipefail
BUILD=${1:-build}
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD/src/catcorp" "${@:2}"
fi
SHOTS=${CATCORP_SCREENSHOTS:-$PWD/screenshots}
mkdir -p "$SHOTS"
echo "No display found: playing the demo script headless; screenshots go to $SHOTS"
exec "$BUILD/src/catcorp" --headless --script assets/scripts/demo.txt --screenshots "$SHOTS" "${@:2}"
