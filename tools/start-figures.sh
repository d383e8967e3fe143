#!/usr/bin/env bash
# Start-up and first-visit figures of one or more builds of the game, side by side on one private
# Xvfb display, runs of each build interleaved so that they share the machine's load. For each
# build: the splash's first frame, and for each room entered straight from the start its first
# frame (the frame that loads it, from the GL context), the longest frame after it, and the
# first settled frame (from the GL context); the bare window's first frame is the yardstick.
# Medians of the runs, in milliseconds. Needs build/release (libswap_probe.so, bare_window).
#   ./tools/start-figures.sh [--runs N] <game>[@<checkout>] ...   (checkout default: this one)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=3
if [[ ${1:-} == --runs ]]; then runs=$2; shift 2; fi
rooms=(TempleCourtyard DesertCentreBoard TempleTotem DesertPaintMachine CatacombsDepths DesertFuseBox)
export DISPLAY=:$((90 + RANDOM % 100))
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
results=$(mktemp)
trap 'kill $xvfb 2>/dev/null || true; rm -f "$results"' EXIT
sleep 1
field() { sed -n "s/.*$1=\([0-9a-z]*\).*/\1/p"; }
for ((run = 0; run < runs; ++run)); do
  echo "bare splash $(./tools/frame-times.sh --seconds 2 build/release/bare_window)" >>"$results"
  for build in "$@"; do
    game=${build%@*}
    checkout=$PWD
    [[ $build == *@* ]] && checkout=${build#*@}
    for scene in SplashScene "${rooms[@]}"; do
      save=$(mktemp -d)
      echo "$game $scene $(./tools/frame-times.sh --seconds 3 "$game" --root "$checkout" --save "$save" --scene "$scene")" >>"$results"
      rm -rf "$save"
    done
  done
done
awk '
  function median(list,    n, a, i, j, t) { n = split(list, a, " "); for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
                                          return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
  { key = $1 " " $2; if (!(key in seen)) { order[++keys] = key; seen[key] = 1 }
    for (i = 3; i <= NF; i++) { split($i, kv, "="); v = kv[2]; if (kv[1] == "settled" && v != "never") v -= context[key, run[key]]
                                if (kv[1] == "context") context[key, run[key]] = v
                                values[key, kv[1]] = values[key, kv[1]] " " v }
    run[key]++ }
  END { printf "%-40s %-20s %8s %10s %8s %8s\n", "build", "scene", "first", "firstframe", "longest", "settled"
        for (k = 1; k <= keys; k++) { key = order[k]; split(key, p, " ")
          s = values[key, "settled"]; printf "%-40s %-20s %8.0f %10.0f %8.0f %8s\n", p[1], p[2], median(values[key, "first"]),
                 median(values[key, "firstframe"]), median(values[key, "longest"]), (s ~ /never/ ? "never" : sprintf("%.0f", median(s))) } }' "$results"
