#!/usr/bin/env bash
# The whole story unattended: the driver's autoplay from the title's New game with a given seed until the story's
# last scene (event 10312) has ended, or a frame limit. Reports the frames, the wall time, the events finished in
# order and those finished more than once, the dungeon floors entered, the battles won and lost, the event battles
# lost more than once and the last scene; fails when the driver fails or reports on stderr, or (with a limit of at
# least LIMIT_FOR_ENDING frames, default 3000000) when the story did not end.
# Usage: story-run.sh DRIVER GAME_DIR SEED [FRAMES (default 4000000)]
# GAME_DIR holds the Content folder (e.g. made by mirehold-content-kit); it is copied, never written.
# OPTIONS_FILE, when set, is the options file the run starts with (its SaveData/opt.vqx).
set -euo pipefail
usage="usage: story-run.sh DRIVER GAME_DIR SEED [FRAMES]"
driver=$(realpath "${1:?$usage}")
content=$(realpath "${2:?$usage}")/Content
seed=${3:?$usage}
frames=${4:-4000000}
last_event=10312
[ -d "$content" ] || { echo "story-run.sh: no Content folder in $2"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game"
# The game writes its working automaps under Content: the run gets its own (hard-linked) copy.
cp -al "$content" "$work/game/Content" 2>/dev/null || { rm -rf "$work/game/Content"; cp -a "$content" "$work/game/Content"; }
if [ -n "${OPTIONS_FILE:-}" ]; then
    mkdir -p "$work/game/SaveData"
    cp "$OPTIONS_FILE" "$work/game/SaveData/opt.vqx"
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0
began=$(date +%s.%N)
if ! "$driver" --dir "$work/game" --no-raster --scene title --autoplay --seed "$seed" --frames "$frames" \
    --stop-after-event "$last_event" --state "$work/state.json" >"$work/out.txt" 2>"$work/err.txt"; then
    echo "story run, seed $seed: the driver failed"; tail -40 "$work/err.txt"; exit 1
fi
ended=$(date +%s.%N)
if [ -s "$work/err.txt" ]; then
    echo "story run, seed $seed: stderr"; tail -40 "$work/err.txt"; exit 1
fi
python3 - "$work/state.json" "$seed" "$began" "$ended" "$last_event" "$frames" "${LIMIT_FOR_ENDING:-3000000}" <<'PY'
import json, sys
path, seed, began, ended, last, frames, limit = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6]), int(sys.argv[7])
d = json.load(open(path))
run = d["run"]
wall = max(ended - began, 1e-9)
finished = last in run["events"]
floors = ", ".join(f"{a}-{b}" for a, b in run["floors"])
print(f"story run, seed {seed}: {d['frame']} frames in {wall:.1f} s ({d['frame'] / wall:.0f} fps), "
      f"{'the story ended' if finished else 'the story did not end'}; last event {run['lastEvent']}, scene {d['scene']}")
print(f"  events finished in order: {run['events']}")
counts = {}
for n in run["events"]:
    counts[n] = counts.get(n, 0) + 1
twice = ", ".join(f"{n} ({c} times)" for n, c in sorted(counts.items()) if c > 1) or "none"
print(f"  events finished more than once: {twice}")
print(f"  floors entered (first entries in order): {floors}; {run['floorEntries']} floor entries in all")
print(f"  battles won {run['victories']}, lost {run['defeats']} (game-over screens); "
      f"party battles won {d['party']['battlesWon']}, game overs {d['party']['gameOvers']}")
lost = {int(k): v for k, v in run.get("eventBattlesLost", {}).items()}
again = ", ".join(f"{k} ({v} times)" for k, v in sorted(lost.items()) if v > 1) or "none"
print(f"  event battles lost: {sum(lost.values())}; lost more than once: {again}")
levels = [c["level"] for c in d["party"]["characters"] if c["joined"]]
print(f"  party: {len(levels)} joined, levels {min(levels, default=0)}-{max(levels, default=0)}; "
      f"achievements unlocked {run.get('achievements', [])}")
sys.exit(0 if finished or frames < limit else 1)
PY
