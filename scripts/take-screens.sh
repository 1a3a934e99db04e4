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
# Screens a new company cannot reach yet (a bigger company's book, a cat's profile, a
# construction site): their own program sets a company up for each script.
for script in assets/scripts/screens/cats/*.txt; do
  for lang in ko en zh ja; do
    data=$(mktemp -d)
    "$BUILD/tools/catscreens/catcorp-cat-screens" --headless --size 720x1280 --lang "$lang" \
      --data-dir "$data" --script "$script" --screenshots "docs/screens/$lang" >/dev/null
    rm -rf "$data"
  done
done
echo "take-screens: docs/screens/{ko,en,zh,ja} retaken"
