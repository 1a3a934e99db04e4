#!/usr/bin/env bash
# Retakes the screenshots of docs/screens in all four languages: each script of
# assets/scripts/screens is played headless on a new installation, per language, and its
# pictures land in docs/screens/<language>/.
set -euo pipefail
BUILD=${1:-build}
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for script in assets/scripts/screens/*.txt; do
  for lang in ko en zh ja; do
    data=$(mktemp -d)
    "$BUILD/src/catcorp" --headless --size 720x1280 --lang "$lang" --data-dir "$data" \
      --script "$script" --screenshots "docs/screens/$lang" >/dev/null
    rm -rf "$data"
  done
done
# The cat profile has no way in from the play screen yet: its own program opens it.
for lang in ko en zh ja; do
  data=$(mktemp -d)
  "$BUILD/tools/catscreens/catcorp-cat-screens" --headless --size 720x1280 --lang "$lang" \
    --data-dir "$data" --script assets/scripts/screens/cats/profile.txt \
    --screenshots "docs/screens/$lang" >/dev/null
  rm -rf "$data"
done
echo "take-screens: docs/screens/{ko,en,zh,ja} retaken"
