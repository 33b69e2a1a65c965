#!/usr/bin/env bash
# Plays N seeded battles (default 100) with the driver's autoplay and fails on a crash, a sanitizer report or a
# battle still running after its frame budget that has not moved on 3000 frames later. The random encounters are on
# the kit's floors, where the autoplay walks on after the battle (into more battles, or out of the dungeon).
# Usage: autoplay-battles.sh BUILD_DIR [N]
set -euo pipefail
build=${1:?usage: autoplay-battles.sh BUILD_DIR [N]}
count=${2:-100}
driver=$build/tools/headless/mirehold-headless
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/content-kit/mirehold-content-kit" "$work/game" >/dev/null
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")/../.." && pwd)/tests/lsan.supp:print_suppressions=0:use_tls=0
# The scene, the battle state and a digest of what moves (the scene, the battle's state, the units' HP, the spell's
# frame, the party's steps in the dungeon).
summary='import hashlib, json, sys
d = json.load(open(sys.argv[1]))
b = d["battle"]
moving = [d["scene"], b["state"], (b.get("spell") or {}).get("frame"), d["dungeon"]["steps"]]
moving += [(u["slot"], u["hp"]) for u in b["units"]]
print(d["scene"], b["state"], hashlib.sha1(json.dumps(moving).encode()).hexdigest())'
battles=(1025 1026 1027 1028 1036 1037 10011 10111 10211)
# The floors the kit has (DDFF), in order.
mapfile -t floors < <(cd "$work/game/Content/data1/Dungeon" && ls -- *_G.txt | sed 's/_G\.txt$//')
failed=0
for ((seed = 1; seed <= count; ++seed)); do
    if ((seed % 2)); then
        scenario=(--battle "${battles[$((seed / 2 % ${#battles[@]}))]}")
    else
        floor=${floors[$((seed / 2 % ${#floors[@]}))]}
        scenario=(--encounter $((10#${floor:0:2})) $((10#${floor:2:2})) $((seed % 150)) $((seed * 7 % 150)))
    fi
    if ! "$driver" --dir "$work/game" --no-raster --seed "$seed" --autoplay --frames 6000 "${scenario[@]}" \
        --state "$work/state.json" 2>"$work/err.txt"; then
        echo "seed $seed (${scenario[*]}): driver failed"; cat "$work/err.txt"; failed=1; continue
    fi
    if [[ -s $work/err.txt ]]; then
        echo "seed $seed (${scenario[*]}): stderr"; cat "$work/err.txt"; failed=1
    fi
    # A battle that is over has left the battle scene (victory, escape, defeat) or waits in its defeat menu.
    read -r scene state digest < <(python3 -c "$summary" "$work/state.json")
    if [[ $scene == 3 && $state != 20 ]]; then
        # One still running must have moved on by the next 3000 frames (a party slowly losing to enemies it
        # cannot hurt takes long; a battle that waits for nothing never changes).
        "$driver" --dir "$work/game" --no-raster --seed "$seed" --autoplay --frames 9000 "${scenario[@]}" \
            --state "$work/later.json" >/dev/null 2>"$work/err.txt" || { echo "seed $seed: driver failed"; failed=1; }
        [[ -s $work/err.txt ]] && { echo "seed $seed (${scenario[*]}): stderr"; cat "$work/err.txt"; failed=1; }
        read -r _ later_state later_digest < <(python3 -c "$summary" "$work/later.json")
        if [[ $later_digest == "$digest" ]]; then
            echo "seed $seed (${scenario[*]}): still in battle state $state after 6000 frames, unchanged after 9000"
            failed=1
        else
            echo "seed $seed (${scenario[*]}): still in battle state $state after 6000 frames, moving on (state $later_state after 9000)"
        fi
    else
        echo "seed $seed (${scenario[*]}): scene $scene state $state"
    fi
done
exit $failed
