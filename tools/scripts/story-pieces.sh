#!/usr/bin/env bash
# The whole story played as a player who quits and comes back: pieces of a random length, each a new process from
# the title, which continues from the newest save (the autosave) as the autoplay does, until the story's last scene
# (event 10312) has ended or the frames of all pieces pass a limit. What a piece played after its last autosave is
# lost and played again by the next, so a piece must outlast the longest stretch between autosaves (an event battle
# fought with no MP left has lasted 600,000 frames): a piece runs its drawn length times a factor that doubles, up to 8,
# after each piece that finished no event no earlier piece had, and is 1 again after one that did; a stretched piece
# stops at the limit, or at its drawn length if that runs further. Reports each piece (frames, where it ended, events
# finished) and fails when a piece's run fails or reports on stderr, or the story did not end.
# Usage: story-pieces.sh DRIVER GAME_DIR SEED [PIECE_MIN PIECE_MAX (default 300000 600000, at most 100000000)]
# FRAMES (default 8000000) is the limit over all pieces; OPTIONS_FILE as for story-run.sh. With SWITCH_LANGUAGE=1
# each piece after the first starts in the other language than the last (the player changed it in the options).
set -euo pipefail
usage="usage: story-pieces.sh DRIVER GAME_DIR SEED [PIECE_MIN PIECE_MAX]"
driver=$(realpath "${1:?$usage}")
content=$(realpath "${2:?$usage}")/Content
seed=${3:?$usage}
piece_min=${4:-300000}
piece_max=${5:-600000}
limit=${FRAMES:-8000000}
last_event=10312
[ -d "$content" ] || { echo "story-pieces.sh: no Content folder in $2"; exit 2; }
# Plain decimals only: a leading 0 would be read as octal, and anything else would end the loop unreported.
for n in "$seed" "$piece_min" "$piece_max" "$limit"; do
    [[ $n =~ ^(0|[1-9][0-9]{0,9})$ ]] || { echo "$usage (SEED, PIECE_MIN, PIECE_MAX and FRAMES in decimal)"; exit 2; }
done
# The driver runs at most 100,000,000 frames.
[ "$piece_min" -ge 1 ] && [ "$piece_max" -ge "$piece_min" ] && [ "$piece_max" -le 100000000 ] ||
    { echo "$usage"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game/SaveData"
cp -al "$content" "$work/game/Content" 2>/dev/null || { rm -rf "$work/game/Content"; cp -a "$content" "$work/game/Content"; }
[ -z "${OPTIONS_FILE:-}" ] || cp "$OPTIONS_FILE" "$work/game/SaveData/opt.vqx"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0
RANDOM=$seed
total=0
piece=0
stretch=1 # how many times its drawn length the next piece runs
while [ "$total" -lt "$limit" ]; do
    piece=$((piece + 1))
    if [ "${SWITCH_LANGUAGE:-0}" = 1 ] && [ "$piece" -gt 1 ]; then
        # The language is the big-endian int at byte 116 of the options file, 0 or 1.
        python3 - "$work/game/SaveData/opt.vqx" <<'PY' ||
import sys
b = bytearray(open(sys.argv[1], "rb").read())
if len(b) < 120 or b[116:119] != bytes(3) or b[119] > 1:
    sys.exit(1)
b[119] ^= 1
open(sys.argv[1], "wb").write(b)
PY
            { echo "story in pieces, seed $seed: piece $((piece - 1)) left no options file with a language to switch"; exit 1; }
    fi
    drawn=$((piece_min + (RANDOM * 32768 + RANDOM) % (piece_max - piece_min + 1)))
    # The stretch carries the total no further past the limit than the drawn length would.
    frames=$((drawn * stretch < limit - total ? drawn * stretch : limit - total))
    frames=$((frames > drawn ? frames : drawn))
    frames=$((frames < 100000000 ? frames : 100000000))
    rm -f "$work/state.json" # a piece that writes none must not report the last one's
    if ! "$driver" --dir "$work/game" --no-raster --scene title --autoplay --seed "$((seed * 1000 + piece))" \
        --frames "$frames" --stop-after-event "$last_event" --state "$work/state.json" >"$work/out.txt" \
        2>"$work/err.txt"; then
        echo "story in pieces, seed $seed: piece $piece failed"; tail -40 "$work/err.txt"; exit 1
    fi
    if [ -s "$work/err.txt" ]; then
        echo "story in pieces, seed $seed: piece $piece wrote to stderr"; tail -40 "$work/err.txt"; exit 1
    fi
    line=$(python3 - "$work/state.json" "$last_event" "$work/seen.txt" <<'PY'
import json, os, sys
d = json.load(open(sys.argv[1]))
run = d["run"]
seen = set(open(sys.argv[3]).read().split()) if os.path.exists(sys.argv[3]) else set()
new = {str(e) for e in run["events"]} - seen
open(sys.argv[3], "w").write(" ".join(sorted(seen | new)))
levels = [c["level"] for c in d["party"]["characters"] if c["joined"]]
where = f"dungeon {d['dungeon']['dungeon']}-{d['dungeon']['floor']}, levels {min(levels, default=0)}-{max(levels, default=0)}"
print(d["frame"], 1 if int(sys.argv[2]) in run["events"] else 0, len(new), d["language"],
      f"{where}, scene {d['scene']};", run["events"])
PY
) || { echo "story in pieces, seed $seed: piece $piece left no state to read"; exit 1; }
    read -r played ended first_finished language rest <<<"$line"
    if [ "$first_finished" = 0 ]; then stretch=$((stretch < 8 ? stretch * 2 : 8)); else stretch=1; fi
    total=$((total + played))
    echo "piece $piece: $played frames, language $language, $rest"
    if [ "$ended" = 1 ]; then
        echo "story in pieces, seed $seed: the story ended after $piece pieces, $total frames"
        exit 0
    fi
done
echo "story in pieces, seed $seed: the story did not end in $total frames ($piece pieces)"
exit 1
