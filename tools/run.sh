#!/usr/bin/env bash
# Sets up, builds and starts the game at its splash scene. Extra arguments go to the game
# (./tools/run.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh
exec build/release/game --root "$PWD" "$@"
