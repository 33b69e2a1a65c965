#!/usr/bin/env bash
# Writes a broad set of rendered frames for one build and an md5 list of them, so that two builds can be compared
# byte for byte: the benchmark's scene frames (when bench_raster is built), driver screenshots of the title, town,
# menu, a dungeon walk and turn, event battles, a story event, every gallery and about forty spells at several
# frames each (frames where things move or change included).
#
# Usage: tools/scripts/pixel-check.sh BUILD GAMEDIR OUTDIR
#   BUILD    a build folder (release) holding tools/headless/mirehold-headless (and bench/bench_raster)
#   GAMEDIR  the sample content folder (made by mirehold-content-kit)
#   OUTDIR   where the PNGs and OUTDIR/md5.txt go (emptied first)
# Compare two runs with: diff BEFORE/md5.txt AFTER/md5.txt (no output: every frame byte-identical).
# MIREHOLD_JOBS sets how many driver runs go at once (default 3). MIREHOLD_PIXEL_QUICK=1 keeps a third of the spells.
# LP_NUM_THREADS=N draws on N rasteriser threads (default 0: on the calling thread), which copies pixels otherwise.
set -uo pipefail
[ $# -eq 3 ] || { sed -n '7,14p' "$0" >&2; exit 2; }
build=$(realpath "$1")
game=$(realpath "$2")
out=$(realpath -m "$3")
driver=$build/tools/headless/mirehold-headless
bench=$build/bench/bench_raster
jobs=${MIREHOLD_JOBS:-3}
[ -x "$driver" ] || { echo "pixel-check: $driver is not built" >&2; exit 2; }
[ -d "$game/Content" ] || { echo "pixel-check: $game has no Content/" >&2; exit 2; }
rm -rf "$out"
mkdir -p "$out"
# The rasteriser on the calling thread unless LP_NUM_THREADS says otherwise (its own threads take other copy paths).
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-0}

# One driver run: NAME, FRAMES (comma separated), then the driver's own options.
runs=$out/runs.txt
: >"$runs"
add() { echo "$*" >>"$runs"; }

# Walking, turning and opening the menu in the dungeon; moving through the title's entries.
cat >"$out/walk.in" <<'EOF'
20-44 up
60-70 right
90-120 up
150-156 left
200-230 down
EOF
cat >"$out/title.in" <<'EOF'
400-401 down
420-421 down
440-441 up
EOF
add title 1,30,90,200,330,430,470 --scene title --input "$out/title.in"
add town 1,20,60,150 --scene town
add menu 1,15,40,90 --scene menu
add dungeon 1,30,40,66,100,125,153,210,240 --dungeon 1 1 --input "$out/walk.in"
add dungeon3 1,30,66 --dungeon 3 2 --input "$out/walk.in"
add event01026 1,30,90,200,320 --event 01026
add battle1 1,40,90,140,200,300 --battle 1
add battle2 1,40,90,200,300 --battle 2
add spell0 1,20,66,120 --spell 0
spells=(1 2 3 5 8 13 21 34 55 89 101 144 201 233 268 301 377 401 450 501 610 700 826 901 987 1001 1101 1201 1301
        1402 1500 1597 1701 1779 1801 1850 1901 1950 1990 1999)
i=0
for id in "${spells[@]}"; do
    i=$((i + 1))
    [ -z "${MIREHOLD_PIXEL_QUICK:-}" ] || [ $((i % 3)) -eq 0 ] || continue
    add "spell$id" 4,12,25,45,80 --spell "$id"
done
for name in $("$driver" --dir "$game" --gallery '?' 2>&1 | sed -n 's/.*the galleries are //p' | tr -d ','); do
    add "gallery-$name" 2,30 --gallery "$name"
done

one() {
    local name=$1 frames=$2
    shift 2
    local args=() last=1 f
    for f in ${frames//,/ }; do
        args+=(--screenshot "$f:$out/$name-$f.png")
        [ "$f" -gt "$last" ] && last=$f
    done
    (cd "$game" && "$driver" --dir "$game" --frames "$last" "${args[@]}" "$@" >"$out/$name.log" 2>&1) ||
        echo "pixel-check: $name failed (see $out/$name.log)" >&2
}
export -f one
export out driver game
xargs -P "$jobs" -L 1 bash -c 'one "$@"' _ <"$runs"

if [ -x "$bench" ]; then
    mkdir -p "$out/bench"
    (cd "$game" && MIREHOLD_BENCH_SHOTS="$out/bench" "$bench" >"$out/bench.log" 2>&1) ||
        echo "pixel-check: bench shots failed (see $out/bench.log)" >&2
fi
(cd "$out" && find . -name '*.png' | sort | xargs md5sum >md5.txt)
echo "pixel-check: $(wc -l <"$out/md5.txt") frames in $out/md5.txt"
