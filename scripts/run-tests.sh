#!/usr/bin/env bash
# Runs every test suite of the build folder given (default: build).
set -euo pipefail
BUILD=${1:-build}
cd "$(dirname "$0")/.."
# No sound card and no display on CI machines: SDL's dummy drivers keep the game silent and headless.
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# The PostgreSQL suite needs a server: start a private one for this run when none is given.
if [ -z "${CATCORP_TEST_PG:-}" ] && [ -x scripts/with-postgres.sh ]; then
  exec bash scripts/with-postgres.sh ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
fi
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
