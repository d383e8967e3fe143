#!/usr/bin/env bash
# Sets up, builds and runs every benchmark (not part of the test gate).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh
for b in build/release/bench_*; do
  echo "== $b"
  "$b" "$@"
done
