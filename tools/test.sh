#!/usr/bin/env bash
# Sets up, builds and runs every test: once optimised with g++, once with clang under the
# address and undefined-behaviour sanitizers; then runs each fuzz target of the clang build
# for a minute. A build error does not hide the results of the tests that did build; the
# command fails when anything failed.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  local status=0
  cmake -S . -B "$dir" -G Ninja "$@" || return 1
  cmake --build "$dir" -j "$jobs" -- -k 0 || status=1
  (cd "$dir" && ctest --output-on-failure -j "$jobs") || status=1
  return $status
}

status=0
run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo || status=1
ASAN_OPTIONS=detect_leaks=0 run_suite build/sanitize-clang -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON \
  -DGAME_BENCHMARKS=OFF -DGAME_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ || status=1
./tools/fuzz.sh build/sanitize-clang 60 || status=1
if [ $status -ne 0 ]; then
  echo "Some builds or tests failed (see above)." >&2
fi
exit $status
