#!/usr/bin/env bash
# Times one start of a windowed program: the swap probe (tools/FrameTimes) records its GL context
# and every shown frame, and one line is printed, in milliseconds after the launch:
#   first=<first frame shown> context=<GL context made> firstframe=<context to first frame>
#   longest=<longest frame after the first> settled=<last frame before a still spell, or never>
# It runs on $DISPLAY when set, else on a private Xvfb. Builds nothing: build build/release first.
#   ./tools/frame-times.sh [--seconds S] <program> [arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=4
if [[ ${1:-} == --seconds ]]; then seconds=$2; shift 2; fi
probe=$root/build/release/libswap_probe.so
[[ -f $probe ]] || { echo "build $probe first (cmake --build build/release --target swap_probe)" >&2; exit 1; }
times=$(mktemp)
xvfb=
cleanup() { [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null; rm -f "$times"; }
trap cleanup EXIT
if [[ -z ${DISPLAY:-} ]]; then
  export DISPLAY=:$((90 + RANDOM % 100))
  Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
fi
export SDL_AUDIODRIVER=dummy
launch=$(date +%s%N)
FRAME_TIMES_FILE=$times LD_PRELOAD=$probe "$@" >/dev/null 2>&1 &
program=$!
sleep "$seconds"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
# A still spell: no new frame for this long (a moving scene shows one every frame).
awk -v launch="$launch" -v quiet=400 -v end=$((seconds * 1000)) '
  $1 == "context" && !context { context = ($2 - launch) / 1e6 }
  $1 == "swap" { t = ($2 - launch) / 1e6
                 if (n == 0) first = t
                 else { gap = t - last
                        if (gap >= quiet) { if (!settled) settled = last } else if (n > 1 && gap > longest) longest = gap }
                 last = t; n++ }
  END { if (n == 0) { print "no frame shown"; exit 1 }
        if (!settled && end - last >= quiet) settled = last
        printf "first=%.0f context=%.0f firstframe=%.0f longest=%.0f settled=%s frames=%d\n", first, context, first - context,
               longest, (settled ? sprintf("%.0f", settled) : "never"), n }' "$times"
