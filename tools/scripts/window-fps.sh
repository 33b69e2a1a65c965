#!/usr/bin/env bash
# Frames per second in a real window, as a player without a GPU sees them: the game under a virtual display
# (Xvfb, 1920x1080) with MIREHOLD_SWAP_STATS=1, driven by key presses (xdotool). One line per scene with the
# per-second swap counts: the title menu, the town hub, the first dungeon's first floor standing and walking, and the
# prologue battle's command menu after New game.
# Usage: window-fps.sh BUILD GAMEDIR
#   BUILD    a release build folder (app/mirehold, tools/headless/mirehold-headless)
#   GAMEDIR  the sample content folder (made by mirehold-content-kit); it is copied, never written
# Needs Xvfb and xdotool (Debian: apt-get install xvfb xdotool). The timings are wall-clock and depend on the machine
# and on whatever else runs on it: run each a few times. WINDOW_FPS_SHOTS=DIR saves the screen at the start of each
# scene (ImageMagick's import), to check that the keys reached the scenes named.
set -uo pipefail
[ $# -eq 2 ] || { sed -n '6,11p' "$0" >&2; exit 2; }
build=$(realpath "$1")
game=$(realpath "$2")
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "window-fps: $tool is missing (apt-get install xvfb xdotool)" >&2; exit 2; }
done
[ -x "$build/app/mirehold" ] || { echo "window-fps: $build/app/mirehold is not built" >&2; exit 2; }
[ -d "$game/Content" ] || { echo "window-fps: $game has no Content/" >&2; exit 2; }

work=$(mktemp -d)
display=:$((90 + RANDOM % 9))
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cp -r "$game/Content" "$work/"
# An autosave at the dungeon gate, past the first floor's opening story scene: a seeded unattended run from New game.
(cd "$work" && "$build/tools/headless/mirehold-headless" --dir . --autoplay --no-raster --frames 60000 --seed 1 \
    >/dev/null) || { echo "window-fps: the driver could not make the autosave" >&2; exit 1; }

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 2
kill -0 "$xvfb_pid" 2>/dev/null || { echo "window-fps: Xvfb did not start on $display (in use?)" >&2; exit 1; }
# The virtual display is X11: a driver left in the environment (the tests export offscreen) would measure nothing seen.
export DISPLAY=$display SDL_VIDEODRIVER=x11 MIREHOLD_SWAP_STATS=1 SDL_AUDIODRIVER=dummy

log=$work/swaps.log
shots=${WINDOW_FPS_SHOTS:-}
mark() {
    echo "== $1" >>"$log"
    if [ -n "$shots" ]; then mkdir -p "$shots" && import -display "$DISPLAY" -window root "$shots/$1.png" 2>/dev/null; fi
}
key() {
    xdotool key "$1"
    sleep "$2"
}
# The game's stderr is opened for appending, so the marks land between its lines.
play() {
    : >"$log"
    (cd "$work" && exec "$build/app/mirehold" 2>>"$log") &
    game_pid=$!
    sleep 9
}
stop() {
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=
}
report() {
    awk -v want="$1" '/^== /{on = ($2 == want); next} on && /^swaps:/{printf " %s", $2} END{print ""}' "$log" |
        sed "s|^|$1:|; s|/s||g"
}

# The autosave: title, Load, the autosave slot; the town hub; the gate into the first dungeon's first floor.
play
key z 2
key Up 0.5
key z 6
mark hub
sleep 5
mark gate
key Up 0.5
key z 3
key Down 0.5
key z 3
key z 12
key z 6
mark standing
sleep 5
mark walking
xdotool keydown Left
sleep 8
xdotool keyup Left
xdotool keydown Right
sleep 8
xdotool keyup Right
mark end
stop
for scene in hub standing walking; do report "$scene"; done

# New game from the title menu into the prologue battle's command menu.
play
mark title
sleep 8
mark newgame
key Up 0.5
key z 40
mark command
sleep 10
mark end
stop
for scene in title command; do report "$scene"; done
