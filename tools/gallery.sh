#!/usr/bin/env bash
# Renders every scene of the scene table in a window at 16:9 (1280x720) into
# build/gallery/<group>/<Scene>.png, and one contact sheet per group into build/gallery/<group>.png:
# Shared (splash, book, hub, puzzle demos), Home, Catacombs, Desert, Temple. A room scene is shown
# as a player entering it sees it, with the room's interface. Without a display it runs itself
# under Xvfb.
#
#     ./tools/gallery.sh                 # every scene
#     ./tools/gallery.sh HomeKitchen ... # only these scenes (their groups' sheets hold only them)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
./tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target game contact_sheet

out=build/gallery
rm -rf "$out"
mkdir -p "$out"
# "<scene> <group>" for every scene of the table (or of the arguments), in table order.
python3 - "$@" >"$out/scenes.txt" <<'PY'
import json, sys
stories = {"Home", "Catacombs", "Desert", "Temple"}
wanted = set(sys.argv[1:])
for name, path in json.load(open("Scenes/scenes.json"))["scenes"].items():
    folder = path.split("/")[1]
    if not wanted or name in wanted:
        print(name, folder if folder in stories else "Shared")
PY

shoot() {
    local scene=$1 group=$2 save
    save=$(mktemp -d)
    mkdir -p "$out/$group"
    # A second and a half: past a room's entry fade.
    if ! build/release/game --root "$PWD" --save "$save" --size 1280x720 --frames 90 --scene "$scene" \
        --screenshot "$out/$group/$scene.png" >"$out/$group/$scene.log" 2>&1; then
        echo "$scene: the game failed (see $out/$group/$scene.log)" >&2
    fi
    rm -rf "$save"
}
export -f shoot
export out
xargs -P 4 -L 1 bash -c 'shoot "$0" "$1"' <"$out/scenes.txt"

status=0
for group in Shared Home Catacombs Desert Temple; do
    mapfile -t shots < <(awk -v g="$group" '$2 == g { print "'"$out"'/" g "/" $1 ".png" }' "$out/scenes.txt")
    [[ ${#shots[@]} -eq 0 ]] && continue
    build/release/contact_sheet "$out/$group.png" "$group at 1280x720" "${shots[@]}" || status=1
    echo "$out/$group.png: ${#shots[@]} scenes"
done
exit $status
