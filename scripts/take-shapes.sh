#!/usr/bin/env bash
# Takes the boot scene, the terms dialog over the loading cover, the opening story (the
# largest full-screen panel so far) and the play screen, zoomed out and in, at four window
# shapes: a 20:9 phone at two densities, a 9:16 phone and a 4:3 tablet. The pictures land in
# docs/screens/shapes/<width>x<height>/, and side by side in docs/screens/shapes/<name>.png.
set -euo pipefail
BUILD=${1:-build}
LANGUAGE=${2:-ko}
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
SIZES="540x1200 720x1280 1080x2400 1536x2048"
for size in $SIZES; do
  data=$(mktemp -d)
  "$BUILD/src/catcorp" --headless --size "$size" --lang "$LANGUAGE" --data-dir "$data" \
    --script assets/scripts/shapes/shapes.txt --screenshots "docs/screens/shapes/$size" >/dev/null
  rm -rf "$data"
done
if command -v convert >/dev/null; then
  for name in boot terms story play play-zoomed; do
    files=()
    for size in $SIZES; do files+=("docs/screens/shapes/$size/$name.png"); done
    convert "${files[@]}" -resize x800 -bordercolor white -border 6 +append \
      "docs/screens/shapes/$name.png"
  done
fi
echo "take-shapes: docs/screens/shapes retaken"
