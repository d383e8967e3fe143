#!/usr/bin/env bash
# Runs every fuzz target of a build configured with -DGAME_FUZZ=ON (clang), all at once, each for
# the given seconds, seeded with the shipped files. Inputs found to crash are kept as
# <build>/fuzz/<target>/crash-*; the corpus grows in <build>/fuzz/<target>/corpus across runs.
# Usage: tools/fuzz.sh [build-dir] [seconds]        (defaults: build/sanitize-clang, 60)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/sanitize-clang}
seconds=${2:-60}

# The seeds of each target: the shipped files of its kind.
seeds() {
  case $1 in
    SaveFiles) find fuzz/seeds/saves -name '*.json' ;;
    StoryData) find Data -name '*.json' ;;
    SceneFile) find Scenes -name '*.json' ! -name '*.controller.json' ! -name '*.sprite.json' ;;
    SceneTable) echo Scenes/scenes.json ;;
    AnimatorController) find Scenes -name '*.controller.json' ;;
    AssetFiles) find Assets -name '*.sprite.json' | sort | sed -n 1,40p; find Assets -name '*.clip.json' | sort | sed -n 1,20p
                find Assets \( -name '*.material.json' -o -name '*.tile.json' -o -name '*.mixer.json' \) ;;
    RoomStoredValues) find fuzz/seeds/stored-values -type f ;;
  esac
}

# Plain scheduling (-entropic=0): over a binary this large the entropic bookkeeping took most of
# the time, and several times more inputs run without it.
targets=(SaveFiles StoryData SceneFile SceneTable AnimatorController AssetFiles RoomStoredValues)
pids=()
for target in "${targets[@]}"; do
  binary="$build/fuzz_$target"
  [ -x "$binary" ] || { echo "fuzz: $binary is missing (configure with -DGAME_FUZZ=ON)" >&2; exit 1; }
  work="$build/fuzz/$target"
  mkdir -p "$work/corpus" "$work/seeds"
  seeds "$target" | while read -r file; do cp "$file" "$work/seeds/$(echo "$file" | tr '/' '_')"; done
  ASAN_OPTIONS=detect_leaks=0 "$binary" -max_total_time="$seconds" -entropic=0 -timeout=30 -rss_limit_mb=4096 \
    -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" "$work/seeds" > "$work/log.txt" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -a -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz/$target/log.txt" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz_$target: $runs runs in ${seconds} s, no crash"
  else
    echo "fuzz_$target: FAILED (see $build/fuzz/$target/log.txt)" >&2
    grep -a -A30 'ERROR:\|==ERROR\|deadly signal' "$build/fuzz/$target/log.txt" | head -60 >&2 || true
    status=1
  fi
done
exit $status
