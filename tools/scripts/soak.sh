#!/usr/bin/env bash
# Random-input soak: the driver's --monkey over several seeds, each from another starting scene (title, town, menu,
# a dungeon floor, an event battle, a story event), in no-raster mode. Fails on a crash, a sanitizer
# report, a stretch of STUCK frames (default 20000) over which nothing a player sees changed while buttons were
# pressed, or resident memory growing by more than 10 % between frame 100000, or the run's half when that is later,
# and the end of a run (not checked for a sanitizer build). A long run meets content it has not loaded yet well after
# frame 100000, so its second half is where steady growth shows.
# Usage: soak.sh DRIVER GAME_DIR [TOTAL_FRAMES (default 1000000)] [SEEDS (default 8)] [STUCK]
# GAME_DIR holds the Content folder (e.g. made by mirehold-content-kit); it is copied, never written.
set -euo pipefail
usage="usage: soak.sh DRIVER GAME_DIR [TOTAL_FRAMES] [SEEDS] [STUCK]"
driver=$(realpath "${1:?$usage}")
content=$(realpath "${2:?$usage}")/Content
total=${3:-1000000}
seeds=${4:-8}
stuck=${5:-20000}
root=$(cd "$(dirname "$0")/../.." && pwd)
[ -d "$content" ] || { echo "soak.sh: no Content folder in $2"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0:use_tls=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
starts=("--scene title" "--scene town" "--scene menu" "--dungeon 2 1" "--battle 1028" "--event 2010"
        "--dungeon 5 1" "--scene town")
# A sanitizer build's allocator keeps freed memory in quarantine: its resident size says nothing about growth, so
# memory is checked on other builds only.
memory_check=1
if grep -q __asan_init "$driver"; then memory_check=0; fi
per=$((total / seeds))
failed=0
for ((seed = 1; seed <= seeds; ++seed)); do
    start=${starts[$(((seed - 1) % ${#starts[@]}))]}
    game=$work/game$seed
    mkdir -p "$game"
    # The game writes its working automaps under Content: each run gets its own (hard-linked) copy.
    cp -al "$content" "$game/Content" 2>/dev/null || { rm -rf "$game/Content"; cp -a "$content" "$game/Content"; }
    began=$(date +%s.%N)
    # shellcheck disable=SC2086
    if ! "$driver" --dir "$game" --no-raster --monkey --seed "$seed" --frames "$per" $start \
        --state "$work/state$seed.json" >"$work/out$seed.txt" 2>"$work/err$seed.txt"; then
        echo "seed $seed ($start): the driver failed"; tail -40 "$work/err$seed.txt"; failed=1; continue
    fi
    ended=$(date +%s.%N)
    if grep -qE "Sanitizer|runtime error" "$work/err$seed.txt"; then
        echo "seed $seed ($start): sanitizer report"; tail -40 "$work/err$seed.txt"; failed=1
    fi
    if ! python3 - "$work/state$seed.json" "$seed" "$start" "$began" "$ended" "$stuck" "$memory_check" "$per" <<'PY'; then failed=1; fi
import json, sys
state, seed, start, began, ended, stuck = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4]), float(sys.argv[5]), int(sys.argv[6])
memory_check = sys.argv[7] == "1"
half = int(sys.argv[8]) // 2  # the frame of the monkey's sample at the run's half
d = json.load(open(state))
m = d["monkey"]
wall = max(ended - began, 1e-9)
print(f"seed {seed} ({start}): {m['frames']} frames in {wall:.1f} s ({m['frames'] / wall:.0f} fps), scenes {m['scenes']}, "
      f"longest unchanged {m['longestUnchanged']} frames (scene {m['longestUnchangedScene']}, up to frame "
      f"{m['longestUnchangedEnd']}), resident KB at 100000 {m['rssAt100k']}, at half {m['rssAtHalf']}, "
      f"end {m['rssEnd']}, peak {m['rssPeak']}")
bad = False
if m["longestUnchanged"] >= stuck:
    print(f"seed {seed}: stuck for {m['longestUnchanged']} frames in scene {m['longestUnchangedScene']}"); bad = True
base, base_frame = m["rssAt100k"], 100000
if m["rssAtHalf"] > 0 and half > base_frame:
    base, base_frame = m["rssAtHalf"], half
if memory_check and base > 0 and m["rssEnd"] > base * 1.10:
    print(f"seed {seed}: resident memory grew from {base} KB at frame {base_frame} to {m['rssEnd']} KB"); bad = True
sys.exit(1 if bad else 0)
PY
done
exit $failed
