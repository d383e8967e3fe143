#!/usr/bin/env bash
# Measures what a still room costs: the game sitting in a room and a bare SDL window that only
# clears and swaps at 60 fps run side by side on one private Xvfb display, and the CPU each used
# over the same seconds is printed (percent of one core). Builds build/release first, unless
# GAME names the game to measure (another build, with GAME_ROOT its checkout).
#   [GAME=... GAME_ROOT=...] ./tools/idle-cost.sh [seconds] [engine scene]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
scene=${2:-HomeLivingRoom}
if [[ -z ${GAME:-} ]]; then ./tools/build.sh >/dev/null; fi
program=${GAME:-build/release/game}
root=${GAME_ROOT:-$PWD}
save=$(mktemp -d)
trap 'kill $game $bare $xvfb 2>/dev/null || true; rm -rf "$save"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
"$program" --root "$root" --save "$save" --scene "$scene" >/dev/null 2>&1 &
game=$!
build/release/bare_window >/dev/null 2>&1 &
bare=$!
# Let both settle (the scene loads and fades in) before measuring.
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
game0=$(ticks $game); bare0=$(ticks $bare)
sleep "$seconds"
game1=$(ticks $game); bare1=$(ticks $bare)
hz=$(getconf CLK_TCK)
awk -v g=$((game1 - game0)) -v b=$((bare1 - bare0)) -v s="$seconds" -v hz="$hz" -v scene="$scene" 'BEGIN {
    gp = 100 * g / hz / s; bp = 100 * b / hz / s;
    printf "still room %s: %.1f%% of a core; bare window: %.1f%%; ratio %.2f\n", scene, gp, bp, (bp > 0 ? gp / bp : 0) }'
