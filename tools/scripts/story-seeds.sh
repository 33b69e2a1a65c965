#!/usr/bin/env bash
# The whole story for a list of seeds: story-run.sh for each, MIREHOLD_JOBS of them at once (default 4), then one
# line per seed (whether the story ended, frames, wall time, battles won and lost, the event battles lost more than
# once, the events finished more than once) and a summary. Fails when any seed's story did not end (or its run failed).
# Usage: story-seeds.sh DRIVER GAME_DIR [FIRST LAST (default 1 20) | SEED...]
# FRAMES (default 4000000) is each run's frame limit.
set -uo pipefail
usage="usage: story-seeds.sh DRIVER GAME_DIR [FIRST LAST | SEED...]"
driver=${1:?$usage}
game=${2:?$usage}
shift 2
if [ $# -eq 0 ]; then
    seeds=$(seq 1 20)
elif [ $# -eq 2 ] && [ "$1" -le "$2" ] 2>/dev/null; then
    seeds=$(seq "$1" "$2")
else
    seeds="$*"
fi
jobs=${MIREHOLD_JOBS:-4}
frames=${FRAMES:-4000000}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
began=$(date +%s)
printf '%s\n' $seeds | xargs -P "$jobs" -I{} sh -c \
    '"$0" "$1" "$2" {} "$3" >"$4/{}.txt" 2>&1; echo $? >"$4/{}.rc"' \
    "$here/story-run.sh" "$driver" "$game" "$frames" "$out"
python3 - "$out" "$(($(date +%s) - began))" $seeds <<'PY'
import re, sys
out, total, seeds = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
print(f"{'seed':>4} {'ended':>5} {'frames':>8} {'wall s':>7} {'won':>5} {'lost':>5}  event battles lost more than once"
      "  |  events finished more than once")
ended = 0
frames_sum = wall_sum = 0.0
for seed in seeds:
    text = open(f"{out}/{seed}.txt").read()
    rc = open(f"{out}/{seed}.rc").read().strip()
    head = re.search(r": (\d+) frames in ([\d.]+) s .*?, the story (did not end|ended)", text)
    battles = re.search(r"battles won (\d+), lost (\d+)", text)
    again = re.search(r"lost more than once: (.*)", text)
    twice = re.search(r"events finished more than once: (.*)", text)
    if not head or not battles:
        print(f"{seed:>4}  run failed (exit {rc}): " + " | ".join(text.strip().splitlines()[:3]))
        continue
    done = head.group(3) == "ended"
    ended += done
    frames_sum += int(head.group(1))
    wall_sum += float(head.group(2))
    print(f"{seed:>4} {'yes' if done else 'NO':>5} {head.group(1):>8} {float(head.group(2)):>7.1f} "
          f"{battles.group(1):>5} {battles.group(2):>5}  {again.group(1) if again else '?'}"
          f"  |  {twice.group(1) if twice else '?'}")
n = len(seeds)
print(f"{ended} of {n} seeds reached the story's end; mean {frames_sum / max(n, 1):.0f} frames and "
      f"{wall_sum / max(n, 1):.0f} s a run; {total} s in all")
sys.exit(0 if ended == n else 1)
PY
