#!/usr/bin/env bash
# Writes the SVG pictures that tools/art/pictures/*.json take from the licensed picture sets
# into Assets/, and lists every picture's source in Assets/LICENSES.md. The sets come from the
# npm registry into build/art-sets; the game's build never needs them (the SVGs are committed).
#   ./tools/art/extract-art.sh            every manifest
#   ./tools/art/extract-art.sh Home       only tools/art/pictures/Home.json (the list is rewritten whole)
#   ./tools/art/extract-art.sh --find cat words in the sets' icon names, to choose from
set -euo pipefail
cd "$(dirname "$0")/../.."
sets=build/art-sets
if [ ! -d "$sets/node_modules/@iconify-json/game-icons" ]; then
  mkdir -p "$sets"
  cp tools/art/package.json "$sets/"
  (cd "$sets" && npm install --no-audit --no-fund --silent)
fi
exec node tools/art/extract-art.mjs "$sets/node_modules/@iconify-json" "$@"
