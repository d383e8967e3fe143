#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh
if [ -x build/release/game ]; then
  exec build/release/game --root "$PWD" "$@"
fi
echo "The game executable is not part of this build yet; running the tests that exist instead." >&2
cd build/release && exec ctest --output-on-failure -j "$(nproc)"
