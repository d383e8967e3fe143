#!/usr/bin/env bash
# Writes every .json file under Scenes/ in the canonical scene-file layout (see
# tools/SceneFormat/Main.cpp); `--check` changes nothing and lists the files out of layout.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build/release --target scene_format > /dev/null
exec build/release/scene_format --root . "$@"
