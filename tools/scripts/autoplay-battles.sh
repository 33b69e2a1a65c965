#!/usr/bin/env bash
# Plays N seeded battles (default 100) with the driver's autoplay and fails on a crash, a sanitizer report or a
# battle still running after its frame budget. Usage: autoplay-battles.sh BUILD_DIR [N]
set -euo pipefail
build=${1:?usage: autoplay-battles.sh BUILD_DIR [N]}
count=${2:-100}
driver=$build/tools/headless/mirehold-headless
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/content-kit/mirehold-content-kit" "$work/game" >/dev/null
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")/../.." && pwd)/tests/lsan.supp:use_tls=0
battles=(1025 1026 1027 1028 1036 1037 10011 10111 10211)
failed=0
for ((seed = 1; seed <= count; ++seed)); do
    if ((seed % 2)); then
        scenario=(--battle "${battles[$((seed / 2 % ${#battles[@]}))]}")
    else
        scenario=(--encounter $((seed / 2 % 10 + 1)) $((seed / 20 % 5 + 1)) $((seed % 150)) $((seed * 7 % 150)))
    fi
    if ! "$driver" --dir "$work/game" --no-raster --seed "$seed" --autoplay --frames 6000 "${scenario[@]}" \
        --state "$work/state.json" 2>"$work/err.txt"; then
        echo "seed $seed (${scenario[*]}): driver failed"; cat "$work/err.txt"; failed=1; continue
    fi
    if [[ -s $work/err.txt ]]; then
        echo "seed $seed (${scenario[*]}): stderr"; cat "$work/err.txt"; failed=1
    fi
    # A battle that is over has left the battle scene (victory, escape, defeat) or waits in its defeat menu.
    read -r scene state < <(python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(d["scene"], d["battle"]["state"])' "$work/state.json")
    if [[ $scene == 3 && $state != 20 ]]; then
        echo "seed $seed (${scenario[*]}): still in battle state $state after 6000 frames"; failed=1
    else
        echo "seed $seed (${scenario[*]}): scene $scene state $state"
    fi
done
exit $failed
